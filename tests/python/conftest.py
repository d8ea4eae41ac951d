# Fixtures the Python tests share: every row of the table with its group, built
# once per run of a test file.
import pytest

import tolvex


@pytest.fixture(scope="session")
def table_groups():
    return [(setting, setting.group()) for setting in tolvex.table()]
