"""Packs rectangles into a sheet, keeping the sheet's size when they fit and growing it when not."""

import math

ORDERS = (lambda w, h: -w * h, lambda w, h: -h, lambda w, h: -w, lambda w, h: -max(w, h))


def pack(sizes, width, height):
    """Answers the top-left corner of each (width, height), and the size of the sheet."""
    width = max(width, *(w for w, _ in sizes))
    height = max(height, *(h for _, h in sizes))
    while True:
        for order in ORDERS:
            if corners := _fit(sizes, width, height, order):
                return corners, width, height
        if width < height:
            width = math.ceil(width * 1.03)
        else:
            height = math.ceil(height * 1.03)


def _fit(sizes, width, height, order):
    """Puts each rectangle into the free rectangle that it fills most snugly."""
    free = [(0, 0, width, height)]
    corners = [None] * len(sizes)
    for index in sorted(range(len(sizes)), key=lambda n: order(*sizes[n])):
        w, h = sizes[index]
        rooms = [(min(r - l - w, b - t - h), t, l) for l, t, r, b in free if r - l >= w and b - t >= h]
        if not rooms:
            return None
        _, y, x = min(rooms)
        corners[index] = (x, y)
        pieces = {piece for room in free for piece in _around(room, (x, y, x + w, y + h))}
        free = [a for a in pieces if not any(a != b and _holds(b, a) for b in pieces)]
    return corners


def _around(room, used):
    l, t, r, b = room
    ul, ut, ur, ub = used
    if ul >= r or ur <= l or ut >= b or ub <= t:
        return [room]
    pieces = [(l, t, ul, b), (ur, t, r, b), (l, t, r, ut), (l, ub, r, b)]
    return [piece for piece in pieces if piece[0] < piece[2] and piece[1] < piece[3]]


def _holds(outer, inner):
    return outer[0] <= inner[0] and outer[1] <= inner[1] and outer[2] >= inner[2] and outer[3] >= inner[3]
