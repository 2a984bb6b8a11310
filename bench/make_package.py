#!/usr/bin/env python3
"""Writes a synthetic patch package (tar.gz) for the extraction benchmark.

Usage: make_package.py OUT.tar.gz [--unpacked-mb 300] [--small-files 20000] [--seed 1]

The package has the layout of a real patch: product folders QVXServer,
QVXAgent and ZPHServer with nested module folders, many small text files
(sources, XML, JSON, key=value .conf and .properties files), versioned jars
lib/<name>-<version>.jar and some MB-sized binaries whose content compresses
only a little, so that inflating them is real work, plus env/<version>/ and
release.md / version.txt at the root. --unpacked-mb sets the total size of
the files; the small files take their share first and binaries fill the rest.
"""

import argparse
import io
import random
import tarfile
import time

PRODUCTS = ["QVXServer", "QVXAgent", "ZPHServer"]
WORDS = ("server agent update patch module config value port host timeout retry cache pool thread "
         "queue session token user role access audit report schema table index query record field "
         "buffer stream socket channel handler service client request response status error warning "
         "level debug trace metric counter gauge interval window batch commit rollback").split()
TEXT_EXT = ["java", "xml", "json", "txt", "yaml", "sql", "html", "js", "properties", "conf"]


def text_blob(rng, size):
    """Pseudo-prose lines to cut small files from (compresses about 4:1)."""
    lines, total = [], 0
    while total < size:
        n = rng.randint(4, 14)
        line = " ".join(rng.choice(WORDS) for _ in range(n)) + f" {rng.randint(0, 99999)}\n"
        lines.append(line)
        total += len(line)
    return "".join(lines).encode()


def kv_file(rng, n):
    return "".join(f"{rng.choice(WORDS)}.{rng.choice(WORDS)}.{i}={rng.randint(0, 65535)}\n"
                   for i in range(n)).encode()


# Maps random bytes onto 48 symbols: about 5.6 bits of entropy per byte, so
# deflate codes them with Huffman tables instead of storing them.
_ALPHABET = bytes(range(48, 96)) * 6
_TABLE = bytes(_ALPHABET[i % len(_ALPHABET)] for i in range(256))


def binary(rng, size):
    return rng.randbytes(size).translate(_TABLE)


class Writer:
    def __init__(self, tar):
        self.tar = tar
        self.files = 0
        self.bytes = 0
        self.dirs = set()

    def add(self, name, data, mode=0o644):
        parts = name.split("/")[:-1]
        for i in range(1, len(parts) + 1):
            d = "/".join(parts[:i])
            if d not in self.dirs:
                self.dirs.add(d)
                info = tarfile.TarInfo(d)
                info.type = tarfile.DIRTYPE
                info.mode = 0o755
                info.mtime = 1_700_000_000
                self.tar.addfile(info)
        info = tarfile.TarInfo(name)
        info.size = len(data)
        info.mode = mode
        info.mtime = 1_700_000_000
        self.tar.addfile(info, io.BytesIO(data))
        self.files += 1
        self.bytes += len(data)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("out")
    ap.add_argument("--unpacked-mb", type=int, default=300)
    ap.add_argument("--small-files", type=int, default=20000)
    ap.add_argument("--seed", type=int, default=1)
    args = ap.parse_args()
    rng = random.Random(args.seed)
    target = args.unpacked_mb * 1_000_000
    start = time.time()

    blob = text_blob(rng, 4 << 20)
    # Small files average about 3 KB; fewer of them when the package is tiny.
    small = min(args.small_files, max(100, target // 2 // 3000))
    with tarfile.open(args.out, "w:gz", compresslevel=6, format=tarfile.GNU_FORMAT) as tar:
        w = Writer(tar)
        w.add("release.md", b"# Release\n\nBenchmark package.\n")
        w.add("version.txt", b"5.4.0\n")
        w.add("server.properties", kv_file(rng, 40))
        for product in PRODUCTS:
            w.add(f"{product}/env/5.4.0/settings.properties", kv_file(rng, 60))
            w.add(f"{product}/conf/{product.lower()}.conf", kv_file(rng, 80))
            w.add(f"{product}/bin/start.sh", b"#!/bin/sh\nexec java -jar lib/app.jar \"$@\"\n", 0o755)
        for i in range(small):
            product = PRODUCTS[i % 3]
            module = f"modules/mod-{(i // 3) % 120:03d}/pkg{(i // 360) % 12}/sub{(i // 4320) % 4}"
            ext = TEXT_EXT[rng.randrange(len(TEXT_EXT))]
            size = int(rng.lognormvariate(7.6, 0.8)) + 64
            off = rng.randrange(len(blob) - size) if size < len(blob) else 0
            data = f"# file {i} of {product}\n".encode() + blob[off:off + size]
            if ext in ("properties", "conf"):
                data = kv_file(rng, max(1, size // 30))
            w.add(f"{product}/{module}/file{i:05d}.{ext}", data)
        n = 0
        while w.bytes < target:
            product = PRODUCTS[n % 3]
            size = min(target - w.bytes, rng.randint(1 << 20, 8 << 20))
            if n % 2 == 0:
                name = f"{product}/lib/{rng.choice(WORDS)}-{n}-{rng.randint(1, 9)}.{rng.randint(0, 20)}.jar"
            else:
                name = f"{product}/native/blob{n:03d}.bin"
            w.add(name, binary(rng, max(size, 1)), 0o755 if name.endswith(".bin") else 0o644)
            n += 1
    print(f"make_package: {args.out}: {w.files} files, {w.bytes / 1e6:.1f} MB unpacked, "
          f"{time.time() - start:.1f} s")


if __name__ == "__main__":
    main()
