# Groups used from several threads at once: lookups, reference searches,
# reflections and identifications give in threads what they give one after another.
from concurrent.futures import ThreadPoolExecutor

import tolvex


def describe(symbol):
    group = tolvex.lookup(symbol)
    change = group.to_reference()
    return (group.operations, change.matrix, change.apply(group).hall,
            [group.multiplicity(h, 1, 2) for h in range(3)])


def test_lookups_and_reference_searches_in_threads():
    symbols = [setting.symbol for setting in tolvex.table()]
    alone = [describe(symbol) for symbol in symbols]
    with ThreadPoolExecutor(max_workers=8) as pool:
        assert list(pool.map(describe, symbols)) == alone


def test_failures_in_threads_stay_in_their_own_calls():
    def read(n):
        if n % 2:
            try:
                tolvex.from_hall("P 5")
            except tolvex.Error as error:
                return error.message, error.position
        return tolvex.from_hall("P 65").hall, None

    with ThreadPoolExecutor(max_workers=8) as pool:
        results = list(pool.map(read, range(400)))
    assert results == [("Error: Illegal 5-fold rotation", 3) if n % 2 else ("P 65", None)
                       for n in range(400)]


def test_one_group_shared_by_threads():
    group = tolvex.lookup("Fd-3m:1")
    expected = (group.to_reference().matrix, group.seminvariants[0].vector,
                group.reflection(2, 2, 0).multiplicity, group.all_xyz())

    def read(_):
        return (group.to_reference().matrix, group.seminvariants[0].vector,
                group.reflection(2, 2, 0).multiplicity, group.all_xyz())

    with ThreadPoolExecutor(max_workers=8) as pool:
        assert all(result == expected for result in pool.map(read, range(64)))


def test_operations_and_files_identified_in_threads():
    # The lists in a basis without named axes take the longest road: the
    # conventional basis, then the reference search.
    lists = ["x,y,z; -y,-x,-z", "x,y,z; -x,y+1/2,-z+1/2; -x,-y,-z", "x,y,z; y,z,x; -x,-y,-z"]
    text = "TITL x in P2(1)/c\nLATT 1\nSYMM -X, 1/2+Y, 1/2-Z\nEND\n"

    def identify(n):
        group = tolvex.from_operations(lists[n % 3])
        return group.hall, group.to_reference().matrix, tolvex.read_text(text).group.hall

    alone = [identify(n) for n in range(60)]
    with ThreadPoolExecutor(max_workers=8) as pool:
        assert list(pool.map(identify, range(60))) == alone
