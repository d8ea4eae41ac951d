# Exact affine arithmetic in plain Fractions: the tests recompute what the module
# computes and carry operations into other bases, to catch conversions that go wrong.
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


def determinant(m):
    return (m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
            m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
            m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]))


def inverse(m):
    """The inverse of a 3x3 matrix, exact in Fractions."""
    d = Fraction(determinant(m))
    return tuple(tuple((m[(j + 1) % 3][(i + 1) % 3] * m[(j + 2) % 3][(i + 2) % 3] -
                        m[(j + 1) % 3][(i + 2) % 3] * m[(j + 2) % 3][(i + 1) % 3]) / d
                       for j in range(3)) for i in range(3))


def in_new_basis(basis, shift, operation):
    """The operation in the basis whose vectors are the columns of basis, at the
    origin shift: with x = P x' + s, (R, t) becomes (P^-1 R P, P^-1 (R s + t - s))."""
    P, (R, t) = basis, operation
    back = inverse(P)
    rotation = product((back, ZERO), product((R, ZERO), (P, ZERO)))[0]
    moved = [sum(R[i][k] * shift[k] for k in range(3)) + t[i] - shift[i] for i in range(3)]
    translation = tuple(sum(back[i][k] * moved[k] for k in range(3)) % 1 for i in range(3))
    assert all(x.denominator == 1 for row in rotation for x in row), "not a basis of the lattice"
    return tuple(tuple(int(x) for x in row) for row in rotation), translation
