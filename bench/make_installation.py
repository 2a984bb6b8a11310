#!/usr/bin/env python3
"""Writes a sample installation and a patch package for it from one generator.

Usage: make_installation.py INSTALL_DIR PACKAGE.tar.gz CHECKS.txt
           [--installed-mb 300] [--small-files 24000] [--touch 0.25] [--seed 1]

The installation has the product folders QVXServer, QVXAgent and ZPHServer,
laid out like the extraction benchmark's package (make_package.py): nested
module folders with many small text files (sources, XML, JSON, key=value
.conf and .properties files), versioned jars lib/<name>-<version>.jar and
MB-sized binaries that compress only a little; QVXServer and ZPHServer also
have a versioned environment (env/current.version naming env/5.3.0/).
--installed-mb sets the total size of its files.

The package touches about --touch of the installation's files: small
sources replaced by new content, key=value files merged (values changed and
keys added), versioned jars superseded (lib/x-1.2.jar in production,
lib/x-1.3.jar in the package), native binaries replaced, env/5.4.0/ for the
versioned products; it also brings new files of its own. CHECKS.txt lists
what an applied package must have left in the installation, one check a
line: "exists PATH", "absent PATH", "line PATH TEXT" or "sha256 PATH HEX".
"""

import argparse
import hashlib
import os
import random
import sys
import tarfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_package import PRODUCTS, TEXT_EXT, WORDS, Writer, binary, text_blob  # noqa: E402

# Extensions that the file replacement deploys (the others of TEXT_EXT are
# left alone by it) and the key=value ones that the merge handles.
REPLACED_EXT = ("java", "html", "js")
MERGED_EXT = ("properties", "conf")
VERSIONED = ("QVXServer", "ZPHServer")
OLD_ENV, NEW_ENV = "5.3.0", "5.4.0"


def kv_pairs(rng, n, prefix=""):
    return [(f"{prefix}{rng.choice(WORDS)}.{rng.choice(WORDS)}.{i}", str(rng.randint(0, 65535))) for i in range(n)]


def kv_text(pairs):
    return "".join(f"{k}={v}\n" for k, v in pairs).encode()


def kv_update(rng, pairs):
    """The package's side of a key=value file: every other value changed, a few keys added."""
    changed = [(k, str(int(v) + 1) if i % 2 == 0 else v) for i, (k, v) in enumerate(pairs)]
    added = [(f"patch.{rng.choice(WORDS)}.{i}", str(rng.randint(0, 65535))) for i in range(max(1, len(pairs) // 8))]
    return changed + added


class Tree:
    """The installation, written as plain files."""

    def __init__(self, root):
        self.root = root
        self.files = 0
        self.bytes = 0
        self.made = set()

    def add(self, name, data, mode=0o644):
        path = os.path.join(self.root, name)
        d = os.path.dirname(path)
        if d not in self.made:
            os.makedirs(d, exist_ok=True)
            self.made.add(d)
        with open(path, "wb") as f:
            f.write(data)
        os.chmod(path, mode)
        self.files += 1
        self.bytes += len(data)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("install_dir")
    ap.add_argument("package")
    ap.add_argument("checks")
    ap.add_argument("--installed-mb", type=int, default=300)
    ap.add_argument("--small-files", type=int, default=24000)
    ap.add_argument("--touch", type=float, default=0.25)
    ap.add_argument("--seed", type=int, default=1)
    args = ap.parse_args()
    if os.path.exists(args.install_dir):
        sys.exit(f"make_installation: {args.install_dir} exists already")
    rng = random.Random(args.seed)
    target = args.installed_mb * 1_000_000
    start = time.time()
    blob = text_blob(rng, 4 << 20)
    small = min(args.small_files, max(100, target // 4 // 3000))
    # Half of the small files have a replaced or merged extension (5 of the
    # 10), one in ten of the other files is a binary: touching that share of
    # each touches --touch of all files.
    p_small = min(1.0, args.touch / (len(REPLACED_EXT + MERGED_EXT) / len(TEXT_EXT)))
    touch_every = max(1, round(1 / args.touch)) if args.touch > 0 else 0
    inst = Tree(args.install_dir)
    checks = []
    counts = {"replaced": 0, "merged": 0, "superseded": 0, "new": 0}

    def small_text(i, product, size):
        off = rng.randrange(len(blob) - size) if size < len(blob) else 0
        return f"# file {i} of {product}\n".encode() + blob[off:off + size]

    with tarfile.open(args.package, "w:gz", compresslevel=6, format=tarfile.GNU_FORMAT) as tar:
        pkg = Writer(tar)
        pkg.add("release.md", b"# Release 5.4.0\n\nBenchmark patch.\n")
        pkg.add("version.txt", b"5.4.0\n")
        pairs = kv_pairs(rng, 40)
        inst.add("server.properties", kv_text(pairs))
        new_pairs = kv_update(rng, pairs)
        pkg.add("server.properties", kv_text(new_pairs))
        counts["merged"] += 1
        checks.append(f"line server.properties {new_pairs[-1][0]}={new_pairs[-1][1]}")

        for product in PRODUCTS:
            pairs = kv_pairs(rng, 80)
            inst.add(f"{product}/conf/{product.lower()}.conf", kv_text(pairs))
            new_pairs = kv_update(rng, pairs)
            pkg.add(f"{product}/conf/{product.lower()}.conf", kv_text(new_pairs))
            counts["merged"] += 1
            inst.add(f"{product}/bin/start.sh", b"#!/bin/sh\nexec java -jar lib/app.jar \"$@\"\n", 0o755)
            if product in VERSIONED:
                inst.add(f"{product}/env/current.version", f"current={OLD_ENV}\n".encode())
                inst.add(f"{product}/env/{OLD_ENV}/settings.properties", kv_text(kv_pairs(rng, 60)))
                inst.add(f"{product}/env/{OLD_ENV}/lib/core-2.0.jar", binary(rng, 512 << 10))
                inst.add(f"{product}/env/{OLD_ENV}/lib/api-3.1.jar", binary(rng, 256 << 10))
                pkg.add(f"{product}/env/{NEW_ENV}/lib/core-2.1.jar", binary(rng, 512 << 10))
                pkg.add(f"{product}/env/{NEW_ENV}/release.txt", f"{product} {NEW_ENV}\n".encode())
                counts["new"] += 2
                checks.append(f"line {product}/env/current.version current={NEW_ENV}")
                checks.append(f"exists {product}/env/{NEW_ENV}/lib/core-2.1.jar")
                checks.append(f"exists {product}/env/{NEW_ENV}/lib/api-3.1.jar")

        for i in range(small):
            product = PRODUCTS[i % 3]
            module = f"modules/mod-{(i // 3) % 120:03d}/pkg{(i // 360) % 12}/sub{(i // 4320) % 4}"
            ext = TEXT_EXT[rng.randrange(len(TEXT_EXT))]
            size = int(rng.lognormvariate(7.6, 0.8)) + 64
            name = f"{product}/{module}/file{i:05d}.{ext}"
            touched = rng.random() < p_small
            if ext in MERGED_EXT:
                pairs = kv_pairs(rng, max(1, size // 30))
                inst.add(name, kv_text(pairs))
                if touched:
                    new_pairs = kv_update(rng, pairs)
                    pkg.add(name, kv_text(new_pairs))
                    counts["merged"] += 1
                    if counts["merged"] % 500 == 1:
                        checks.append(f"line {name} {new_pairs[-1][0]}={new_pairs[-1][1]}")
            else:
                inst.add(name, small_text(i, product, size))
                if touched and ext in REPLACED_EXT:
                    data = small_text(i, product, size)
                    pkg.add(name, data)
                    counts["replaced"] += 1
                    if counts["replaced"] % 500 == 1:
                        checks.append(f"sha256 {name} {hashlib.sha256(data).hexdigest()}")
            # New files of the package, about a twentieth as many as the small
            # files, of the kinds that reach production (the replacement does
            # not deploy XML, JSON, text, YAML or SQL files).
            if rng.random() < 0.05:
                new_ext = rng.choice(REPLACED_EXT + MERGED_EXT)
                new_name = f"{product}/{module}/added{i:05d}.{new_ext}"
                pkg.add(new_name, small_text(i, product, size))
                counts["new"] += 1
                if counts["new"] % 200 == 1:
                    checks.append(f"exists {new_name}")

        n = 0
        while inst.bytes < target:
            product = PRODUCTS[n % 3]
            size = max(1, min(target - inst.bytes, rng.randint(1 << 20, 8 << 20)))
            touched = touch_every and n // 2 % touch_every == 0
            if n % 2 == 0:
                base = f"{rng.choice(WORDS)}{n:03d}"
                major, minor = rng.randint(1, 9), rng.randint(0, 20)
                inst.add(f"{product}/lib/{base}-{major}.{minor}.jar", binary(rng, size))
                if touched:
                    pkg.add(f"{product}/lib/{base}-{major}.{minor + 1}.jar", binary(rng, size))
                    counts["superseded"] += 1
                    checks.append(f"absent {product}/lib/{base}-{major}.{minor}.jar")
                    checks.append(f"exists {product}/lib/{base}-{major}.{minor + 1}.jar")
            else:
                name = f"{product}/native/blob{n:03d}.bin"
                inst.add(name, binary(rng, size), 0o755)
                if touched:
                    data = binary(rng, size)
                    pkg.add(name, data, 0o755)
                    counts["replaced"] += 1
                    checks.append(f"sha256 {name} {hashlib.sha256(data).hexdigest()}")
            n += 1
        for k, product in enumerate(PRODUCTS):
            name = f"{product}/lib/addon{k}-1.0.jar"
            pkg.add(name, binary(rng, 2 << 20))
            counts["new"] += 1
            checks.append(f"exists {name}")

    with open(args.checks, "w") as f:
        f.write("\n".join(checks) + "\n")
    touched = counts["replaced"] + counts["merged"] + counts["superseded"]
    print(f"make_installation: {args.install_dir}: {inst.files} files, {inst.bytes / 1e6:.1f} MB")
    print(f"make_installation: {args.package}: {pkg.files} files, {pkg.bytes / 1e6:.1f} MB unpacked, "
          f"{os.path.getsize(args.package) / 1e6:.1f} MB packed; touches {touched} installed files "
          f"({100 * touched / inst.files:.0f}%: {counts['replaced']} replaced, {counts['superseded']} jars "
          f"superseded, {counts['merged']} merged) and adds {counts['new']}; {time.time() - start:.1f} s")


if __name__ == "__main__":
    main()
