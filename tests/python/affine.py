# Exact affine arithmetic written out in plain Fractions, so that the tests can
# recompute what the module computes and catch a conversion that goes wrong.
from fractions import Fraction

IDENTITY = ((1, 0, 0), (0, 1, 0), (0, 0, 1))
ZERO = (Fraction(0), Fraction(0), Fraction(0))


def product(first, second):
    """first after second, for (rotation, translation) pairs, with the
    translation reduced into [0, 1)."""
    (r1, t1), (r2, t2) = first, second
    rotation = tuple(tuple(sum(r1[i][k] * r2[k][j] for k in range(3)) for j in range(3))
                     for i in range(3))
    translation = tuple((sum(r1[i][k] * t2[k] for k in range(3)) + t1[i]) % 1 for i in range(3))
    return rotation, translation


def pair(value):
    """The (rotation, translation) pair of an Operation or a BasisMatrix."""
    return value.rotation, value.translation


def conjugate(matrix, inverse_matrix, operation):
    """matrix S inverse_matrix for an operation S, translation in [0, 1)."""
    return product(product(matrix, operation), inverse_matrix)
