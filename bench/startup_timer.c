/* Times whole invocations of programs: each is started many times, standard output to
   /dev/null, and the median wall time from fork to exit is printed next to the first one's. */
#define _POSIX_C_SOURCE 200809L
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

/* Usage: startup_timer RUNS COMMAND [ARGS...] [-- COMMAND [ARGS...]]...
   The rounds interleave the commands, so that a change of load on the machine
   falls on all of them alike. The first command is the yardstick of the ratios. */

static double Now(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (double)t.tv_sec + 1e-9 * (double)t.tv_nsec;
}

/* Seconds from fork to the end of the child; negative when it did not exit with 0. */
static double RunOnce(char** argv) {
  const double start = Now();
  const pid_t pid = fork();
  if (pid < 0) return -1.0;
  if (pid == 0) {
    const int devNull = open("/dev/null", O_WRONLY);
    if (devNull < 0 || dup2(devNull, STDOUT_FILENO) < 0) _exit(127);
    execv(argv[0], argv);
    _exit(127);
  }
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1.0;
  const double elapsed = Now() - start;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? elapsed : -1.0;
}

static int CompareDoubles(const void* a, const void* b) {
  const double x = *(const double*)a;
  const double y = *(const double*)b;
  return (x > y) - (x < y);
}

int main(int argc, char** argv) {
  if (argc < 3) {
    fprintf(stderr, "usage: %s RUNS COMMAND [ARGS...] [-- COMMAND [ARGS...]]...\n", argv[0]);
    return 2;
  }
  const int runs = atoi(argv[1]);
  if (runs < 1) return 2;

  /* Split the rest at the "--" separators into NULL-terminated argument vectors. */
  char*** commands = calloc((size_t)argc, sizeof *commands);
  int count = 0;
  commands[count++] = &argv[2];
  for (int i = 2; i < argc; ++i) {
    if (strcmp(argv[i], "--") != 0) continue;
    argv[i] = NULL;
    if (i + 1 < argc) commands[count++] = &argv[i + 1];
  }

  double* times = calloc((size_t)count * (size_t)runs, sizeof *times);
  for (int r = 0; r < runs; ++r) {
    for (int c = 0; c < count; ++c) {
      const double t = RunOnce(commands[c]);
      if (t < 0) {
        fprintf(stderr, "%s: failed\n", commands[c][0]);
        return 1;
      }
      times[c * runs + r] = t;
    }
  }

  double base = 0.0;
  int worst = 0;
  for (int c = 0; c < count; ++c) {
    double* mine = &times[c * runs];
    qsort(mine, (size_t)runs, sizeof *mine, CompareDoubles);
    const double median = runs % 2 ? mine[runs / 2] : 0.5 * (mine[runs / 2 - 1] + mine[runs / 2]);
    if (c == 0) base = median;
    printf("%8.3f ms  %5.2fx ", 1e3 * median, median / base);
    /* A long argument (a list of operations) is shown by its start. */
    for (char** a = commands[c]; *a != NULL; ++a)
      printf(strlen(*a) > 40 ? " %.37s..." : " %s", *a);
    printf("\n");
    if (median > 1.3 * base) worst = 1;
  }
  free(times);
  free(commands);
  return worst;
}
