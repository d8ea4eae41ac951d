#!/usr/bin/env python3
# What lookup(), the operations and the identification from triplets of all 530
# table settings cost from Python: the best of several rounds, per round and per setting.
import argparse
import time

import tolvex


def lookups(symbols, exact):
    for symbol in symbols:
        operations = tolvex.lookup(symbol).operations
        if exact:
            for op in operations:
                op.rotation, op.translation


def identifications(lists):
    for triplets in lists:
        tolvex.from_operations(triplets)


def main():
    parser = argparse.ArgumentParser(description="Times lookup(), the operations and "
                                     "from_operations() for all 530 settings.")
    parser.add_argument("--rounds", type=int, default=20)
    options = parser.parse_args()
    symbols = [setting.symbol for setting in tolvex.table()]
    lists = [[op.triplet() for op in setting.group().operations] for setting in tolvex.table()]
    rounds = [
        ("lookup + operations", lambda: lookups(symbols, False)),
        ("lookup + operations + rotation and translation of each", lambda: lookups(symbols, True)),
        ("from_operations of each setting's triplets", lambda: identifications(lists)),
    ]
    for label, one_round in rounds:
        times = []
        for _ in range(options.rounds):
            start = time.perf_counter()
            one_round()
            times.append(time.perf_counter() - start)
        best = min(times)
        print(f"{label}: {best * 1e3:.1f} ms for {len(symbols)} settings "
              f"({best / len(symbols) * 1e6:.0f} us each), best of {options.rounds}")


if __name__ == "__main__":
    main()
