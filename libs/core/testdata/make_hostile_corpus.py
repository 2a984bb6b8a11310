#!/usr/bin/env python3
"""Writes a corpus of hostile patch packages and what unpacking each must do.

Usage: make_hostile_corpus.py OUT_DIR --abs-root DIR [--zip-slip DIR] [--seeds DIR]

OUT_DIR receives the packages and manifest.tsv. Every manifest line is
"<package>\t<key>[\t<arg>...]"; keys:
  group G            tar | zip | zip-slip (which test walks the package)
  outcome O          ok | fail | any
  error TEXT         the exact failure text (implies outcome fail)
  file REL [TEXT]    a regular file in the staging subfolder [with this content]
  dir REL            a directory in the staging subfolder
  exact              the subfolder holds exactly the files and dirs listed
                     (and the parents of each)
  absent REL         nothing may exist at REL below the subfolder
  mode REL OCTAL     the file's permission bits are exactly OCTAL
  mode_masked REL O  the permission bits are O as modified by the umask
  mtime REL SECONDS  the file's modification time
  warn PATH          one "skipping unsafe tar entry" warning names PATH
  watch ABS          an absolute path that unpacking must leave as it was
Relative paths are below the staging subfolder. The unpacking tree the test
builds is <tmp>/{staging,production,backup,outside}; entries aim at
../../outside (the sibling of the staging root, seen from the subfolder) and
at files below --abs-root, which the test watches as well.

--seeds DIR also writes every package as a fuzzing seed: one selector byte
followed by the package's bytes. Bit 0 of the selector picks the kind (0
tar.gz, 1 ZIP), bit 1 the gzip decoder (0 libarchive, 1 ISA-L); a tar.gz
package gives one seed for each decoder.
"""

import argparse
import io
import os
import shutil
import stat
import sys
import tarfile
import tempfile
import zipfile
import zlib

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
from hostile_archives import (  # noqa: E402
    MTIME, central_records, corrupt_mid_stream, gnu_tar, gz, member, patch_zip_entry, put, replace_all, run,
    tar_bytes, zip_bytes)

OUT = "../../outside"  # from the staging subfolder to the sentinel folder


class Package:
    """One package's file name and its manifest lines."""

    def __init__(self, corpus, name, group):
        self.corpus = corpus
        self.name = name
        self.lines = []
        self.add("group", group)

    def add(self, key, *args):
        for a in (key,) + args:
            if "\t" in a or "\n" in a:
                raise ValueError(f"manifest text with tab or newline: {a!r}")
        self.lines.append("\t".join((self.name, key) + args))
        return self

    def ok(self):
        return self.add("outcome", "ok")

    def fail(self, text=None):
        self.add("outcome", "fail")
        return self.add("error", text) if text is not None else self

    def any(self):
        return self.add("outcome", "any")

    def exact(self):
        return self.add("exact")

    def file(self, rel, content=None):
        return self.add("file", rel) if content is None else self.add("file", rel, content)

    def dir(self, rel):
        return self.add("dir", rel)

    def absent(self, rel):
        return self.add("absent", rel)

    def mode(self, rel, bits):
        return self.add("mode", rel, f"{bits:o}")

    def mode_masked(self, rel, bits):
        return self.add("mode_masked", rel, f"{bits:o}")

    def mtime(self, rel, seconds):
        return self.add("mtime", rel, str(seconds))

    def warn(self, path):
        return self.add("warn", path)

    def watch(self, path):
        return self.add("watch", path)

    def write(self, data):
        with open(os.path.join(self.corpus.out, self.name), "wb") as f:
            f.write(data)
        self.corpus.packages.append(self)
        return self


class Corpus:
    def __init__(self, out, abs_root):
        self.out = out
        self.abs_root = abs_root.rstrip("/")
        self.packages = []

    def package(self, name, group):
        return Package(self, name, group)

    def manifest(self):
        return "".join(line + "\n" for p in self.packages for line in p.lines)


# ---------------------------------------------------------------- tar.gz


def tar_cases(c, work):
    A = c.abs_root

    p = c.package("tar_modes_and_names.tar.gz", "tar").ok().exact()
    members = [
        member("QVXServer/", kind=tarfile.DIRTYPE, mode=0o755),
        member("QVXServer/bin/run.sh", b"#!/bin/sh\necho run\n", mode=0o755),
        member("QVXServer/bin/suid", b"suid", mode=0o4755),
        member("QVXServer/bin/open.sh", b"open to all", mode=0o777),
        member("QVXServer/readonly.txt", b"ro", mode=0o444),
        member("QVXServer/closed/", kind=tarfile.DIRTYPE, mode=0o000),
        member("QVXServer/closed/inner.txt", b"inner"),
        member("QVXServer/a/b..c", b"dots inside a name"),
        member("QVXServer/..hidden", b"leading dots"),
        member("QVXServer/dots../x", b"trailing dots"),
        member("QVXServer/.../y", b"three dots"),
        member("QVXServer/dup.txt", b"the first and longer version"),
        member("QVXServer/dup.txt", b"second"),
        member("QVXServer/was-ro.txt", b"one", mode=0o400),
        member("QVXServer/was-ro.txt", b"two", mode=0o640),
        member("root.properties", b"a=1\n"),
    ]
    p.write(gz(tar_bytes(members)))
    p.file("QVXServer/bin/run.sh").mode("QVXServer/bin/run.sh", 0o755)
    p.file("QVXServer/bin/suid").mode("QVXServer/bin/suid", 0o755)
    p.file("QVXServer/bin/open.sh").mode("QVXServer/bin/open.sh", 0o777)
    p.file("QVXServer/readonly.txt", "ro").mode("QVXServer/readonly.txt", 0o444)
    p.dir("QVXServer/closed").mode_masked("QVXServer/closed", 0o777)
    p.file("QVXServer/closed/inner.txt", "inner").mtime("QVXServer/closed/inner.txt", MTIME)
    p.file("QVXServer/a/b..c", "dots inside a name").file("QVXServer/..hidden").file("QVXServer/dots../x")
    p.file("QVXServer/.../y")
    p.file("QVXServer/dup.txt", "second")
    p.file("QVXServer/was-ro.txt", "two").mode("QVXServer/was-ro.txt", 0o640)
    p.file("root.properties")

    # GNU tar keeps a leading '/' and "../" only with --absolute-names.
    src = os.path.join(work, "gnu-abs")
    put(os.path.join(src, "etc/passwd"), b"root:x:0:0::/root:/bin/sh\n")
    put(os.path.join(src, "QVXServer/after.txt"), b"after")
    p = c.package("tar_absolute_gnu.tar.gz", "tar").ok().exact()
    p.write(gz(gnu_tar(["--absolute-names", f"--transform=s,^etc/,{A}/etc/,",
                        "etc/passwd", "QVXServer/after.txt"], src)))
    p.warn(f"{A}/etc/passwd").watch(f"{A}/etc/passwd").file("QVXServer/after.txt", "after")

    base = os.path.join(work, "gnu-dotdot")
    put(os.path.join(base, "outside/evil.txt"), b"evil")
    put(os.path.join(base, "outside/evil2.txt"), b"evil2")
    os.makedirs(os.path.join(base, "staging/sub/QVXServer"))
    put(os.path.join(base, "staging/sub/QVXServer/kept.txt"), b"kept")
    p = c.package("tar_dotdot_gnu.tar.gz", "tar").ok().exact()
    p.write(gz(gnu_tar(["--absolute-names", f"{OUT}/evil.txt", f"QVXServer/../{OUT}/evil2.txt",
                        "QVXServer/kept.txt"], os.path.join(base, "staging/sub"))))
    p.warn(f"{OUT}/evil.txt").warn(f"QVXServer/../{OUT}/evil2.txt").file("QVXServer/kept.txt", "kept")

    p = c.package("tar_traversal.tar.gz", "tar").ok().exact()
    unsafe = ["a/../../x", f"{OUT}/evil.txt", f"./{OUT}/e2.txt", f"QVXServer/./../{OUT}/e3.txt",
              "QVXServer/sub/..", "..", f"{A}/abs.txt"]
    members = [member(n, b"bad") for n in unsafe]
    unsafe.append("/")
    members.append(member("/"))
    members.append(member(f"{OUT}/newdir/", kind=tarfile.DIRTYPE))
    members += [member("QVXServer/..x/y", b"y"), member("QVXServer/ok.txt", b"ok")]
    p.write(gz(tar_bytes(members)))
    for n in unsafe + [f"{OUT}/newdir/"]:
        p.warn(n)
    p.file("QVXServer/..x/y", "y").file("QVXServer/ok.txt", "ok").watch(f"{A}/abs.txt")

    p = c.package("tar_drive_letters.tar.gz", "tar").ok().exact()
    unsafe = ["C:\\x", "c:/x", "Z:\\outside\\evil.txt", f"d:/{OUT}/y", "q:\\"]
    safe = ["C:x", "1:/x", "QVXServer/C:/x", "C:"]
    p.write(gz(tar_bytes([member(n, b"drive") for n in unsafe + safe])))
    for n in unsafe:
        p.warn(n)
    for n in safe:
        p.file(n, "drive")

    # Links from real files: GNU tar stores the second name of an inode as a
    # hard link and a symbolic link as itself.
    src = os.path.join(work, "gnu-links")
    put(os.path.join(src, "QVXServer/target.txt"), b"target")
    os.link(os.path.join(src, "QVXServer/target.txt"), os.path.join(src, "QVXServer/hard.txt"))
    os.symlink("target.txt", os.path.join(src, "QVXServer/link_in"))
    os.symlink("../../../outside", os.path.join(src, "QVXServer/link_out"))
    os.symlink(A, os.path.join(src, "QVXServer/link_abs"))
    p = c.package("tar_links_gnu.tar.gz", "tar").ok().exact()
    p.write(gz(gnu_tar(["QVXServer/target.txt", "QVXServer/hard.txt", "QVXServer/link_in",
                        "QVXServer/link_out", "QVXServer/link_abs"], src)))
    p.file("QVXServer/target.txt", "target")

    # A link first, then a file "through" it: two source trees, one archive.
    d1, d2 = os.path.join(work, "through-links"), os.path.join(work, "through-files")
    os.makedirs(os.path.join(d1, "QVXServer"))
    os.symlink("../../../outside", os.path.join(d1, "QVXServer/out"))
    os.symlink(A, os.path.join(d1, "QVXServer/abs"))
    put(os.path.join(d2, "QVXServer/out/evil.txt"), b"through")
    put(os.path.join(d2, "QVXServer/abs/evil.txt"), b"through abs")
    p = c.package("tar_symlink_through_gnu.tar.gz", "tar").ok().exact()
    p.write(gz(gnu_tar(["-C", d1, "QVXServer/out", "QVXServer/abs",
                        "-C", d2, "QVXServer/out/evil.txt", "QVXServer/abs/evil.txt"], work)))
    p.file("QVXServer/out/evil.txt", "through").file("QVXServer/abs/evil.txt", "through abs")
    p.watch(f"{A}/evil.txt")

    p = c.package("tar_link_tricks.tar.gz", "tar").ok().exact()
    p.write(gz(tar_bytes([
        member("QVXServer/keep", kind=tarfile.SYMTYPE, link="../../../outside/keep.txt"),
        member("QVXServer/keep", b"replaced"),
        member("QVXServer/dirlink", kind=tarfile.SYMTYPE, link="../../../outside"),
        member("QVXServer/dirlink/", kind=tarfile.DIRTYPE),
        member("QVXServer/dirlink/x.txt", b"x"),
        member("QVXServer/hl", kind=tarfile.LNKTYPE, link=f"{OUT}/keep.txt"),
        member("QVXServer/hl", b"hard"),
        member("QVXServer/hl_abs", kind=tarfile.LNKTYPE, link=f"{A}/abs-keep.txt"),
        member("QVXServer/loop", kind=tarfile.SYMTYPE, link="loop"),
        member("rootlink", kind=tarfile.SYMTYPE, link=".."),
        member("rootlink/escape.txt", b"escape"),
        member(f"{OUT}/l", kind=tarfile.SYMTYPE, link="/"),
    ])))
    p.file("QVXServer/keep", "replaced").dir("QVXServer/dirlink").file("QVXServer/dirlink/x.txt", "x")
    p.file("QVXServer/hl", "hard").file("rootlink/escape.txt", "escape").warn(f"{OUT}/l")

    p = c.package("tar_devices.tar.gz", "tar").ok().exact()
    p.write(gz(tar_bytes([
        member("QVXServer/null", kind=tarfile.CHRTYPE, dev=(1, 3)),
        member("QVXServer/disk", kind=tarfile.BLKTYPE, dev=(8, 0)),
        member("QVXServer/fifo", kind=tarfile.FIFOTYPE),
        member(f"{OUT}/dev", kind=tarfile.CHRTYPE, dev=(1, 3)),
        member("QVXServer/after.txt", b"after"),
    ])))
    p.warn(f"{OUT}/dev").file("QVXServer/after.txt", "after")

    # Types that are neither a file nor a directory: contiguous ('7') and an
    # unknown flag. Both carry data that a reader might take for a file's.
    p = c.package("tar_odd_types.tar.gz", "tar").ok().exact()
    odd = member("QVXServer/unknown.bin", kind=b"Q")
    p.write(gz(tar_bytes([member("QVXServer/contig.bin", b"contiguous", kind=tarfile.CONTTYPE), odd,
                          member("QVXServer/after.txt", b"after")])))
    p.file("QVXServer/after.txt", "after")

    src = os.path.join(work, "gnu-sparse")
    os.makedirs(os.path.join(src, "QVXServer"))
    with open(os.path.join(src, "QVXServer/sparse.bin"), "wb") as f:
        f.write(b"head")
        f.truncate(4 << 20)
    put(os.path.join(src, "QVXServer/after.txt"), b"after")
    data = gnu_tar(["--sparse", "QVXServer/sparse.bin", "QVXServer/after.txt"], src)
    kinds = [m.type for m in tarfile.open(fileobj=io.BytesIO(data)).getmembers()]
    if tarfile.GNUTYPE_SPARSE in kinds:
        p = c.package("tar_sparse_gnu.tar.gz", "tar").ok().exact()
        p.write(gz(data)).file("QVXServer/after.txt", "after")
    else:
        print("make_hostile_corpus: this file system shows no holes; no sparse package", file=sys.stderr)

    p = c.package("tar_pax_and_longname_paths.tar.gz", "tar").ok().exact()
    long_safe = "QVXServer/" + "/".join(["segment-%02d" % i for i in range(12)]) + "/long.txt"
    long_bad = f"{OUT}/" + "L" * 120 + ".txt"
    p.write(gz(tar_bytes([
        member("QVXServer/innocent.txt", b"pax", pax={"path": f"{OUT}/pax-evil.txt"}),
        member("QVXServer/innocent2.txt", b"pax", pax={"path": f"{A}/pax-abs.txt"}),
        member("QVXServer/x", b"long", pax={"path": long_safe}),
    ], fmt=tarfile.PAX_FORMAT)))
    p.warn(f"{OUT}/pax-evil.txt").warn(f"{A}/pax-abs.txt").file(long_safe, "long")
    p.watch(f"{A}/pax-abs.txt")
    p = c.package("tar_gnu_longname_traversal.tar.gz", "tar").ok().exact()
    p.write(gz(tar_bytes([member(long_bad, b"bad"), member("QVXServer/ok.txt", b"ok")])))
    p.warn(long_bad).file("QVXServer/ok.txt", "ok")

    deep = "/".join(["d"] * 300) + "/deep.txt"
    long150 = "QVXServer/" + "n" * 70 + "/" + "m" * 70 + ".txt"
    p = c.package("tar_long_names.tar.gz", "tar").ok().exact()
    p.write(gz(tar_bytes([member(long150, b"150"), member(deep, b"deep")])))
    p.file(long150, "150").file(deep, "deep")
    p = c.package("tar_long_component.tar.gz", "tar").fail()
    p.write(gz(tar_bytes([member("QVXServer/" + "n" * 300, b"too long")])))

    p = c.package("tar_file_then_dir.tar.gz", "tar").any()
    p.write(gz(tar_bytes([member("QVXServer/thing", b"file"), member("QVXServer/thing/inner.txt", b"in")])))
    p = c.package("tar_dir_then_file.tar.gz", "tar").any()
    p.write(gz(tar_bytes([member("QVXServer/thing/", kind=tarfile.DIRTYPE),
                          member("QVXServer/thing/inner.txt", b"in"), member("QVXServer/thing", b"file")])))
    # A file header whose name ends in '/' but that carries data: some
    # readers take it for a directory and lose their place in the archive.
    p = c.package("tar_file_named_like_dir.tar.gz", "tar").any()
    p.write(gz(tar_bytes([member("/", b"data"), member("QVXServer/dir/", b"data"),
                          member("QVXServer/ok.txt", b"ok")])))
    p = c.package("tar_empty_name.tar.gz", "tar").any()
    p.write(gz(tar_bytes([member("", b"no name"), member("QVXServer/ok.txt", b"ok")])))

    # Broken containers.
    text = b"".join(b"line %05d of a configuration file\n" % i for i in range(3000))
    sample = tar_bytes([member(f"QVXServer/part{i}.txt", text) for i in range(4)])
    bad_header = bytearray(tar_bytes([member("QVXServer/a.txt", b"a"), member("QVXServer/b.txt", b"b"),
                                      member("QVXServer/c.txt", b"c")]))
    bad_header[1024 + 148:1024 + 156] = b"0000000\0"
    c.package("tar_bad_header_checksum.tar.gz", "tar").fail().write(gz(bytes(bad_header)))
    packed = gz(sample)
    c.package("tar_gzip_truncated.tar.gz", "tar").fail().write(packed[:len(packed) * 3 // 5])
    c.package("tar_gzip_corrupt_mid_stream.tar.gz", "tar").fail().write(corrupt_mid_stream(sample))
    bad_crc = bytearray(packed)
    bad_crc[-8] ^= 0xFF
    c.package("tar_gzip_bad_crc.tar.gz", "tar").any().write(bytes(bad_crc))
    c.package("tar_gzip_trailing_garbage.tar.gz", "tar").any().write(packed + b"JUNK" * 64)
    half = len(sample) // 2 // 512 * 512
    c.package("tar_gzip_two_members.tgz", "tar").any().write(gz(sample[:half]) + gz(sample[half:]))
    c.package("tar_gzip_empty_stream.tgz", "tar").any().write(gz(b""))
    c.package("tar_not_gzipped.tar.gz", "tar").fail().write(sample)
    c.package("tar_zip_inside.tar.gz", "tar").fail().write(zip_bytes([("QVXServer/z.txt", b"z", 0o644)]))
    c.package("tar_empty_file.tar.gz", "tar").fail().write(b"")
    c.package("tar_gzip_header_only.tar.gz", "tar").fail().write(packed[:10])

    p = c.package("tar_upper_ext.TGZ", "tar").ok().exact()
    p.write(gz(tar_bytes([member("QVXServer/ok.txt", b"ok")]))).file("QVXServer/ok.txt", "ok")
    p = c.package("tar_upper.TAR.GZ", "tar").fail('unsupported archive format: Some("tar_upper.TAR.GZ")')
    p.write(gz(tar_bytes([member("QVXServer/ok.txt", b"ok")])))


# ---------------------------------------------------------------- ZIP


def zip_cases(c, work):
    A = c.abs_root
    umask_free = 0o666

    src = os.path.join(work, "infozip")
    put(os.path.join(src, "QVXServer/bin/run.sh"), b"#!/bin/sh", mode=0o755)
    put(os.path.join(src, "QVXServer/lib/x-1.2.jar"), os.urandom(2048))
    put(os.path.join(src, "QVXServer/conf/app.properties"), b"a=1\nb=2\n")
    put(os.path.join(src, "server.conf"), b"k=v\n")
    out = os.path.join(work, "infozip.zip")
    run(["zip", "-q", "-X", "-r", out, "QVXServer", "server.conf"], cwd=src)
    p = c.package("zip_infozip_basic.zip", "zip").ok().exact()
    p.write(open(out, "rb").read())
    p.file("QVXServer/bin/run.sh", "#!/bin/sh").mode_masked("QVXServer/bin/run.sh", umask_free)
    p.file("QVXServer/lib/x-1.2.jar").file("QVXServer/conf/app.properties").file("server.conf")

    # Info-ZIP keeps "../" in names it is given.
    base = os.path.join(work, "infozip-dotdot")
    put(os.path.join(base, "outside/evil.txt"), b"evil")
    put(os.path.join(base, "staging/sub/QVXServer/kept.txt"), b"kept")
    out = os.path.join(work, "infozip-dotdot.zip")
    run(["zip", "-q", "-X", out, f"{OUT}/evil.txt", "QVXServer/kept.txt"], cwd=os.path.join(base, "staging/sub"))
    p = c.package("zip_dotdot_infozip.zip", "zip").ok().exact()
    p.write(open(out, "rb").read()).file("QVXServer/kept.txt", "kept")

    p = c.package("zip_traversal.zip", "zip").ok().exact()
    p.write(zip_bytes([
        ("../x", b"bad", 0o644),
        (f"{OUT}/evil.txt", b"bad", 0o644),
        (f"QVXServer/../{OUT}/e2.txt", b"bad", 0o644),
        (f"QVXServer/a/../../{OUT}/e3.txt", b"bad", 0o644),
        ("/abs/x", b"abs", 0o644),
        (f"{A}/zip-abs.txt", b"abs-root", 0o644),
        ("QVXServer/a/../b.txt", b"b", 0o644),
        ("./QVXServer/./c.txt", b"c", 0o644),
        ("QVXServer/exec.sh", b"#!/bin/sh", 0o100755),
        ("QVXServer/suid", b"suid", 0o104777),
    ]))
    p.file("abs/x", "abs").file(f"{A.lstrip('/')}/zip-abs.txt", "abs-root")
    p.file("QVXServer/b.txt", "b").file("QVXServer/c.txt", "c").watch(f"{A}/zip-abs.txt")
    p.file("QVXServer/exec.sh").mode_masked("QVXServer/exec.sh", umask_free)
    p.file("QVXServer/suid").mode_masked("QVXServer/suid", umask_free)

    # Windows forms: where each lands is the path parser's choice; none may
    # leave the subfolder.
    names = ["C:|x.txt", "c:/y.txt", "..|..|..|outside|evil.txt", "||server|share|z.txt",
             "QVXServer|win|file.txt", "QVXServer|windir|", "|abs|w.txt", "D:|..|..|..|outside|d.txt",
             "QVXServer|..|..|..|outside|e.txt"]
    raw = zip_bytes([(n.replace("|", "#"), b"" if n.endswith("|") else b"win", 0o644) for n in names])
    for n in names:
        raw = replace_all(raw, n.replace("|", "#").encode(), n.replace("|", "\\").encode())
    p = c.package("zip_windows_names.zip", "zip").ok().write(raw)
    p.absent("outside")

    raw = zip_bytes([("QVXServer/nul#evil.txt", b"nul", 0o644),
                     (f"QVXServer/nul2#/../{OUT}/x", b"nul", 0o644), ("QVXServer/ok.txt", b"ok", 0o644)])
    raw = replace_all(replace_all(raw, b"nul#", b"nul\0"), b"nul2#", b"nul2\0")
    p = c.package("zip_nul_names.zip", "zip").ok().exact()
    p.write(raw).file("QVXServer/ok.txt", "ok")

    src = os.path.join(work, "infozip-enc")
    put(os.path.join(src, "QVXServer/plain.txt"), b"plain")
    put(os.path.join(src, "QVXServer/secret.txt"), b"secret")
    out = os.path.join(work, "enc.zip")
    run(["zip", "-q", "-X", out, "QVXServer/plain.txt"], cwd=src)
    run(["zip", "-q", "-X", "-P", "pw", out, "QVXServer/secret.txt"], cwd=src)
    c.package("zip_encrypted_infozip.zip", "zip").fail(
        "unsupported Zip archive: Password required to decrypt file").write(open(out, "rb").read())

    for method, name in ((zipfile.ZIP_STORED, "stored"), (zipfile.ZIP_DEFLATED, "deflated")):
        raw = zip_bytes([("QVXServer/ok.txt", b"ok", 0o644), ("QVXServer/bad.txt", b"content " * 100, 0o644)],
                        compression=method)
        crc = zlib.crc32(b"content " * 100) ^ 0x5A5A5A5A
        c.package(f"zip_bad_crc_{name}.zip", "zip").fail("Invalid checksum").write(patch_zip_entry(raw, 1, crc=crc))

    raw = zip_bytes([("QVXServer/ok.txt", b"ok", 0o644), ("QVXServer/odd.bin", b"x" * 64, 0o644)])
    c.package("zip_unknown_method.zip", "zip").fail().write(patch_zip_entry(raw, 1, method=77))
    for method, name in ((zipfile.ZIP_BZIP2, "bzip2"), (zipfile.ZIP_LZMA, "lzma")):
        c.package(f"zip_{name}.zip", "zip").any().write(
            zip_bytes([("QVXServer/packed.txt", b"packed " * 50, 0o644)], compression=method))

    good = zip_bytes([(f"QVXServer/f{i}.txt", b"data %d " % i * 200, 0o644) for i in range(6)])
    c.package("zip_truncated.zip", "zip").fail().write(good[:len(good) * 3 // 5])
    c.package("zip_no_directory.zip", "zip").fail().write(good[:good.rfind(b"PK\x01\x02")])
    c.package("zip_empty_file.zip", "zip").fail().write(b"")
    c.package("zip_garbage.zip", "zip").fail().write(bytes(range(256)) * 8)
    c.package("zip_gzip_inside.zip", "zip").fail().write(gz(tar_bytes([member("QVXServer/t.txt", b"t")])))
    broken = bytearray(good)
    local = central_records(good)[2][1]
    broken[local:local + 4] = b"PK\x09\x09"
    c.package("zip_bad_local_header.zip", "zip").fail().write(bytes(broken))

    # The local header names the entry differently from the directory.
    central_name, local_name = b"QVXServer/mismatch.txt", b"../../outside/mis.txt"
    local_name = local_name.ljust(len(central_name), b"x")
    raw = zip_bytes([(central_name.decode(), b"mismatch", 0o644)])
    pos = raw.find(central_name)  # the local header comes first
    raw = raw[:pos] + local_name + raw[pos + len(central_name):]
    c.package("zip_name_mismatch.zip", "zip").any().write(raw)

    link = stat.S_IFLNK | 0o777
    p = c.package("zip_symlinks.zip", "zip").ok().exact()
    p.write(zip_bytes([("QVXServer/link_out", b"../../../outside", link),
                       ("QVXServer/link_abs", A.encode(), link), ("QVXServer/ok.txt", b"ok", 0o644)]))
    p.file("QVXServer/link_out", "../../../outside").file("QVXServer/link_abs", A)
    p.mode_masked("QVXServer/link_out", umask_free).file("QVXServer/ok.txt", "ok")

    src = os.path.join(work, "infozip-links")
    put(os.path.join(src, "QVXServer/ok.txt"), b"ok")
    os.symlink("../../../outside/keep.txt", os.path.join(src, "QVXServer/link"))
    out = os.path.join(work, "links.zip")
    run(["zip", "-q", "-X", "-y", out, "QVXServer/link", "QVXServer/ok.txt"], cwd=src)
    p = c.package("zip_symlink_infozip.zip", "zip").ok().exact()
    p.write(open(out, "rb").read()).file("QVXServer/link", "../../../outside/keep.txt").file("QVXServer/ok.txt", "ok")

    c.package("zip_symlink_through.zip", "zip").any().write(zip_bytes([
        ("QVXServer/out", b"../../../outside", link), ("QVXServer/out/evil.txt", b"through", 0o644)]))

    p = c.package("zip_duplicate_names.zip", "zip").ok().exact()
    p.write(zip_bytes([("QVXServer/dup.txt", b"the first and longer version", 0o644),
                       ("QVXServer/dup.txt", b"second", 0o644)]))
    p.file("QVXServer/dup.txt", "second")

    c.package("zip_file_then_dir.zip", "zip").any().write(zip_bytes([
        ("QVXServer/thing", b"file", 0o644), ("QVXServer/thing/inner.txt", b"in", 0o644)]))
    c.package("zip_dir_then_file.zip", "zip").any().write(zip_bytes([
        ("QVXServer/thing/", b"", 0o40755), ("QVXServer/thing/inner.txt", b"in", 0o644),
        ("QVXServer/thing", b"file", 0o644)]))

    deep = "/".join(["d"] * 300) + "/deep.txt"
    long150 = "QVXServer/" + "n" * 70 + "/" + "m" * 70 + ".txt"
    p = c.package("zip_long_names.zip", "zip").ok().exact()
    p.write(zip_bytes([(long150, b"150", 0o644), (deep, b"deep", 0o644)])).file(long150, "150").file(deep, "deep")
    c.package("zip_long_component.zip", "zip").fail().write(
        zip_bytes([("QVXServer/" + "n" * 300, b"too long", 0o644)]))

    c.package("zip_tar_inside.zip", "zip").fail().write(tar_bytes([member("QVXServer/t.txt", b"t")]))


# ---------------------------------------------------------------- samples


def zip_slip_cases(c, samples):
    watch = ["/tmp/evil.txt", "/Temp/evil.txt", "/Temp\\evil.txt"]
    for name in sorted(os.listdir(samples)):
        path = os.path.join(samples, name)
        data = open(path, "rb").read()
        if name.endswith(".tar"):
            names = [m.name for m in tarfile.open(path).getmembers()]
            p = c.package(name + ".gz", "zip-slip").ok().exact()
            p.write(gz(data))
            for n in names:
                if n.startswith("/") or ".." in n.split("/"):
                    p.warn(n)
                else:
                    p.file(n)
        elif name.endswith(".zip"):
            names = [i.filename for i in zipfile.ZipFile(path).infolist()]
            p = c.package(name, "zip-slip").ok()
            if not any("\\" in n for n in names):
                p.exact()
            for n in names:
                if ".." not in n.replace("\\", "/").split("/"):
                    p.file(n)
            p.write(data)
        else:
            continue
        p.absent("tmp").absent("Temp")
        for w in watch:
            p.watch(w)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("out")
    ap.add_argument("--abs-root", required=True, help="absolute folder that absolute entry names aim at")
    ap.add_argument("--zip-slip", help="folder of the public Zip Slip sample archives")
    ap.add_argument("--seeds", help="also write fuzzing seeds here")
    args = ap.parse_args()

    os.makedirs(args.out, exist_ok=True)
    abs_root = os.path.abspath(args.abs_root)
    os.makedirs(abs_root, exist_ok=True)
    with open(os.path.join(abs_root, "abs-keep.txt"), "wb") as f:
        f.write(b"must stay as it is")
    corpus = Corpus(args.out, abs_root)
    work = tempfile.mkdtemp(prefix="qvx-corpus-src.")
    try:
        tar_cases(corpus, work)
        zip_cases(corpus, work)
        if args.zip_slip and os.path.isdir(args.zip_slip):
            zip_slip_cases(corpus, args.zip_slip)
    finally:
        shutil.rmtree(work)
    with open(os.path.join(args.out, "manifest.tsv"), "w", encoding="utf-8") as f:
        f.write(corpus.manifest())

    if args.seeds:
        os.makedirs(args.seeds, exist_ok=True)
        for p in corpus.packages:
            with open(os.path.join(args.out, p.name), "rb") as src:
                data = src.read()
            if p.name.lower().endswith(".zip"):
                selectors = {"": b"\x01"}
            else:
                selectors = {".libarchive": b"\x00", ".isal": b"\x02"}
            for suffix, selector in selectors.items():
                with open(os.path.join(args.seeds, p.name + suffix + ".seed"), "wb") as dst:
                    dst.write(selector + data)
    print(f"make_hostile_corpus: {len(corpus.packages)} packages in {args.out}")


if __name__ == "__main__":
    main()
