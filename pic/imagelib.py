"""Small PNG, ICO and GIF writers and shape tests for the drawing scripts in this folder
(standard library only)."""
import os
import struct
import zlib


def png_chunk(kind, data):
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)


def png_encode(w, h, raw):
    """PNG bytes of a w x h RGBA image; raw holds the scan lines, each led by its filter byte."""
    return (b'\x89PNG\r\n\x1a\n' + png_chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 6, 0, 0, 0))
            + png_chunk(b'IDAT', zlib.compress(bytes(raw), 9)) + png_chunk(b'IEND', b''))


def png(w, h, pixel):
    raw = b''.join(b'\x00' + b''.join(bytes(pixel(x, y)) for x in range(w)) for y in range(h))
    return png_encode(w, h, raw)


def png_from_rows(rows):
    """PNG bytes of a list of rows of (r, g, b, a) tuples."""
    raw = b''.join(b'\x00' + bytes(v for p in row for v in p) for row in rows)
    return png_encode(len(rows[0]), len(rows), raw)


def ico(pngdata, w, h):
    return struct.pack('<HHH', 0, 1, 1) + struct.pack('<BBBBHHII', w % 256, h % 256, 0, 0, 1, 32, len(pngdata), 22) + pngdata


def write_file(path, data, make_dirs=False):
    if make_dirs:
        os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'wb') as f:
        f.write(data)


def hexc(s, a=255):
    s = s.lstrip('#')
    return (int(s[0:2], 16), int(s[2:4], 16), int(s[4:6], 16), a)


def in_polygon(pts, x, y):
    """Even-odd test of the point (x, y) against the polygon pts."""
    ok = False
    j = len(pts) - 1
    for i in range(len(pts)):
        xi, yi = pts[i]
        xj, yj = pts[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            ok = not ok
        j = i
    return ok


def in_round_rect(x0, y0, x1, y1, r, x, y):
    """True when (x, y) lies in the rectangle x0..x1, y0..y1 with corners of radius r."""
    if not (x0 <= x <= x1 and y0 <= y <= y1):
        return False
    if r <= 0:
        return True
    cx = min(max(x, x0 + r), x1 - r)
    cy = min(max(y, y0 + r), y1 - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def lzw_encode(indices, min_code_size, follow_last_code=False):
    """GIF LZW data of the colour indices. With follow_last_code the end code takes the code
    size the decoder reaches after adding its entry for the last data code."""
    clear = 1 << min_code_size
    end = clear + 1
    table = {(i,): i for i in range(clear)}
    next_code = end + 1
    code_size = min_code_size + 1
    out = bytearray()
    bits = 0
    nbits = 0

    def emit(code):
        nonlocal bits, nbits
        bits |= code << nbits
        nbits += code_size
        while nbits >= 8:
            out.append(bits & 0xFF)
            bits >>= 8
            nbits -= 8

    emit(clear)
    w = ()
    for k in indices:
        wk = w + (k,)
        if wk in table:
            w = wk
            continue
        emit(table[w])
        if next_code < 4096:
            table[wk] = next_code
            next_code += 1
            if next_code > (1 << code_size) and code_size < 12:
                code_size += 1
        else:
            emit(clear)
            table = {(i,): i for i in range(clear)}
            next_code = end + 1
            code_size = min_code_size + 1
        w = (k,)
    if w:
        emit(table[w])
        if follow_last_code and next_code < 4096:
            next_code += 1
            if next_code > (1 << code_size) and code_size < 12:
                code_size += 1
    emit(end)
    if nbits:
        out.append(bits & 0xFF)
    return bytes(out)


def gif(w, h, palette, frames, delay_cs, screen_flags=None, follow_last_code=False):
    """Looping GIF of frames (flat lists of palette indices, index 0 transparent).
    The palette is padded to a power of two of at least 4 entries."""
    bits = max(2, (len(palette) - 1).bit_length())
    pal = list(palette) + [(0, 0, 0)] * ((1 << bits) - len(palette))
    if screen_flags is None:
        screen_flags = 0x80 | ((bits - 1) << 4) | (bits - 1)
    out = bytearray(b'GIF89a' + struct.pack('<HHBBB', w, h, screen_flags, 0, 0))
    out += b''.join(bytes(p) for p in pal)
    out += b'\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00'  # loop for ever
    for frame in frames:
        out += b'\x21\xF9\x04' + struct.pack('<BHBB', 0x09, delay_cs, 0, 0)  # restore to background, index 0 clear
        out += b'\x2C' + struct.pack('<HHHHB', 0, 0, w, h, 0)
        out += bytes((bits,))
        data = lzw_encode(frame, bits, follow_last_code)
        for i in range(0, len(data), 255):
            block = data[i:i + 255]
            out += bytes((len(block),)) + block
        out += b'\x00'
    out += b'\x3B'
    return bytes(out)


class Canvas:
    """RGBA canvas with supersampled, anti-aliased shapes drawn over each other.
    Each shape only visits the pixels of its bounding box."""

    def __init__(self, w, h, ss=4):
        self.w, self.h, self.ss = w, h, ss
        self.px = [(0, 0, 0, 0)] * (w * h)

    def blend(self, x, y, c, cover=1.0):
        if not (0 <= x < self.w and 0 <= y < self.h) or cover <= 0:
            return
        a = c[3] / 255.0 * min(cover, 1.0)
        d = self.px[y * self.w + x]
        da = d[3] / 255.0
        oa = a + da * (1 - a)
        if oa == 0:
            return
        out = tuple(int(round((c[i] * a + d[i] * da * (1 - a)) / oa)) for i in range(3))
        self.px[y * self.w + x] = out + (int(round(oa * 255)),)

    def shape(self, inside, c, box):
        x0, y0, x1, y1 = box
        ss = self.ss
        for y in range(max(0, int(y0) - 1), min(self.h, int(y1) + 2)):
            for x in range(max(0, int(x0) - 1), min(self.w, int(x1) + 2)):
                n = 0
                for sy in range(ss):
                    for sx in range(ss):
                        if inside(x + (sx + 0.5) / ss, y + (sy + 0.5) / ss):
                            n += 1
                if n:
                    self.blend(x, y, c, n / (ss * ss))

    def clear(self, inside, box):
        """Makes the pixels whose centre satisfies inside(x, y) transparent."""
        x0, y0, x1, y1 = box
        for y in range(max(0, int(y0) - 1), min(self.h, int(y1) + 2)):
            for x in range(max(0, int(x0) - 1), min(self.w, int(x1) + 2)):
                if inside(x + 0.5, y + 0.5):
                    self.px[y * self.w + x] = (0, 0, 0, 0)

    def rect(self, x0, y0, x1, y1, c, r=0):
        self.shape(lambda x, y: in_round_rect(x0, y0, x1, y1, r, x, y), c, (x0, y0, x1, y1))

    def frame(self, x0, y0, x1, y1, t, c, r=0):
        def inside(x, y):
            return (in_round_rect(x0, y0, x1, y1, r, x, y)
                    and not in_round_rect(x0 + t, y0 + t, x1 - t, y1 - t, max(r - t, 0), x, y))
        self.shape(inside, c, (x0, y0, x1, y1))

    def circle(self, cx, cy, r, c, ring=0):
        def inside(x, y):
            d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
            return d <= r and (ring <= 0 or d >= r - ring)
        self.shape(inside, c, (cx - r, cy - r, cx + r, cy + r))

    def poly(self, pts, c):
        xs = [p[0] for p in pts]
        ys = [p[1] for p in pts]
        self.shape(lambda x, y: in_polygon(pts, x, y), c, (min(xs), min(ys), max(xs), max(ys)))

    def line(self, x0, y0, x1, y1, t, c):
        """A stroke of width t with round ends."""
        dx, dy = x1 - x0, y1 - y0
        n2 = dx * dx + dy * dy

        def inside(x, y):
            u = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / n2)) if n2 else 0.0
            px, py = x0 + u * dx - x, y0 + u * dy - y
            return px * px + py * py <= (t / 2) ** 2

        h = t / 2
        self.shape(inside, c, (min(x0, x1) - h, min(y0, y1) - h, max(x0, x1) + h, max(y0, y1) + h))

    def polyline(self, pts, t, c):
        for (xa, ya), (xb, yb) in zip(pts, pts[1:]):
            self.line(xa, ya, xb, yb, t, c)

    def png(self):
        return png_from_rows([self.px[y * self.w:(y + 1) * self.w] for y in range(self.h)])

    def save(self, path):
        write_file(path, self.png(), make_dirs=True)
