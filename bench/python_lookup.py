#!/usr/bin/env python3
# What lookup() and the operations of every one of the 530 table settings cost
# from Python: the best of several rounds, per round and per setting.
import argparse
import time

import tolvex


def one_round(symbols, exact):
    for symbol in symbols:
        operations = tolvex.lookup(symbol).operations
        if exact:
            for op in operations:
                op.rotation, op.translation


def main():
    parser = argparse.ArgumentParser(description="Times lookup() and the operations of all 530 settings.")
    parser.add_argument("--rounds", type=int, default=20)
    options = parser.parse_args()
    symbols = [setting.symbol for setting in tolvex.table()]
    for exact, label in ((False, "lookup + operations"),
                         (True, "lookup + operations + rotation and translation of each")):
        times = []
        for _ in range(options.rounds):
            start = time.perf_counter()
            one_round(symbols, exact)
            times.append(time.perf_counter() - start)
        best = min(times)
        print(f"{label}: {best * 1e3:.1f} ms for {len(symbols)} settings "
              f"({best / len(symbols) * 1e6:.0f} us each), best of {options.rounds}")


if __name__ == "__main__":
    main()
