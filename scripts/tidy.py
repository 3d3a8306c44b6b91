#!/usr/bin/env python3
"""Runs clang-tidy with the repository's .clang-tidy over the project's sources in a build's
compile database, two at a time, and exits 1 on any finding.

Each source is read as its compile command says, less the precompiled header (clang cannot read
GCC's, and a source must include what it uses anyway).

A source whose text, headers, compile command and tidy configuration are unchanged since it
last passed is not checked again: the pass is remembered in the user's cache folder
($XDG_CACHE_HOME/lumo/tidy, by default ~/.cache/lumo/tidy), keyed on a hash of the contents of
all of them, with the checkout's and the build's folders left out, so that every clone on the
machine shares it. The project's headers come from ninja's dependency log (so build first); a
source the build did not compile gets its list from the preprocessor.

usage: scripts/tidy.py BUILD_DIR [PATH_PREFIX ...]   (prefixes relative to the repository;
       default: every source of the repository)
"""
import concurrent.futures
import hashlib
import json
import os
import shlex
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
JOBS = 2
# A remembered pass unused for this long is forgotten, so the cache does not grow for ever.
KEEP_SECONDS = 60 * 24 * 3600


def cache_dir():
    base = os.environ.get("XDG_CACHE_HOME") or os.path.join(os.path.expanduser("~"), ".cache")
    return os.path.join(base, "lumo", "tidy")


def arguments(entry):
    return entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])


def without_pch(args):
    """The compile command less the precompiled header's flags (GCC's and clang's)."""
    out, i = [], 0
    while i < len(args):
        a = args[i]
        if a == "-Winvalid-pch":
            i += 1
        elif a == "-include" and i + 1 < len(args) and args[i + 1].endswith("cmake_pch.hxx"):
            i += 2
        elif (a == "-Xclang" and i + 3 < len(args) and args[i + 1] in ("-include-pch", "-include")
              and args[i + 2] == "-Xclang"):
            i += 4
        elif a == "-Xclang" and i + 1 < len(args) and args[i + 1] == "-fno-pch-timestamp":
            i += 2
        else:
            out.append(a)
            i += 1
    return out


def header_deps(build):
    """Source file -> the files its object was compiled from, per ninja's log."""
    out = subprocess.run(["ninja", "-C", build, "-t", "deps"], capture_output=True, text=True,
                         check=True).stdout
    deps, current = {}, None
    for line in out.splitlines():
        if line and not line[0].isspace():
            current = None
            continue
        name = os.path.normpath(os.path.join(build, line.strip())) if line.strip() else ""
        if not name:
            continue
        if current is None:
            current = deps.setdefault(name, [])
        current.append(name)
    return deps


def preprocessor_deps(entry, args):
    """The files a source includes, asked of the compiler (for sources the build skipped)."""
    cmd, i = [], 0
    while i < len(args):
        if args[i] in ("-o", "-MF", "-MT", "-MQ"):
            i += 2
            continue
        if args[i] not in ("-c", "-MD", "-MMD"):
            cmd.append(args[i])
        i += 1
    result = subprocess.run(cmd + ["-M"], cwd=entry["directory"], capture_output=True, text=True)
    if result.returncode != 0:
        return None
    names = result.stdout.replace("\\\n", " ").split(":", 1)[-1].split()
    return [os.path.normpath(os.path.join(entry["directory"], n)) for n in names]


def search_dirs(compiler):
    """The compiler's own header folders."""
    result = subprocess.run([compiler, "-xc++", "-E", "-v", os.devnull], capture_output=True,
                            text=True)
    lines = result.stderr.splitlines()
    start = next((i for i, l in enumerate(lines) if l.startswith("#include <")), len(lines))
    return [l.strip() for l in lines[start + 1:] if l.startswith(" ")]


class Hasher:
    """Content hashes of the project's files, each read once per run. The system headers stand
    in by the times of their folders: a package upgrade replaces files there, which changes
    the folder's time, and reading them all would cost more than it saves."""

    def __init__(self, build):
        self.build, self.files, self.compilers = build, {}, {}

    def ours(self, name):
        return (name.startswith((ROOT + os.sep, self.build + os.sep))
                and os.sep + "cmake_pch" not in name)

    def system(self, args):
        compiler = args[0]
        if compiler not in self.compilers:
            self.compilers[compiler] = search_dirs(compiler)
        dirs = list(self.compilers[compiler])
        for i, a in enumerate(args[:-1]):
            if a in ("-isystem", "-I"):
                dirs.append(args[i + 1])
            elif a.startswith("-I"):
                dirs.append(a[2:])
        stamps = []
        for d in dirs:
            d = os.path.normpath(d)
            if not self.ours(d + os.sep):
                try:
                    stamps.append(f"{d} {os.stat(d).st_mtime_ns}")
                except OSError:
                    stamps.append(f"{d} missing")
        return "\n".join(stamps).encode()

    def relative(self, text):
        # The build folder first: it may lie inside the checkout.
        return text.replace(self.build, "<build>").replace(ROOT, "<root>")

    def file(self, name):
        if name not in self.files:
            with open(name, "rb") as f:
                self.files[name] = hashlib.sha256(f.read()).digest()
        return self.files[name]

    def key(self, entry, args, deps, config):
        h = hashlib.sha256(config)
        h.update(self.relative(" ".join(args)).encode())
        h.update(self.relative(entry["directory"]).encode())
        h.update(self.system(args))
        for name in sorted({n for n in deps if self.ours(n)} | {entry["file"]}):
            h.update(self.relative(name).encode())
            h.update(self.file(name))
        return h.hexdigest()


def tidy(database_dir, entry):
    result = subprocess.run(["clang-tidy", "-p", database_dir, "--quiet", "--warnings-as-errors=*",
                             f"--header-filter=^{ROOT}/(src|tests|bench)/", entry["file"]],
                            capture_output=True, text=True)
    return result.returncode, result.stdout


def forget_unused(cache):
    limit = time.time() - KEEP_SECONDS
    for name in os.listdir(cache):
        path = os.path.join(cache, name)
        try:
            if os.stat(path).st_mtime < limit:
                os.remove(path)
        except OSError:
            pass


def main():
    if len(sys.argv) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    build = os.path.abspath(sys.argv[1])
    database = os.path.join(build, "compile_commands.json")
    if not os.path.exists(database):
        print(f"tidy: {database} is missing; configure and build that preset first",
              file=sys.stderr)
        return 2
    wanted = [os.path.join(ROOT, p) for p in sys.argv[2:]] or [ROOT + os.sep]
    with open(database, encoding="utf-8") as f:
        entries = [e for e in json.load(f)
                   if e["file"].startswith(tuple(wanted))
                   and not e["file"].startswith(build + os.sep)]
    for e in entries:
        e["file"] = os.path.normpath(os.path.join(e["directory"], e["file"]))
    with open(os.path.join(ROOT, ".clang-tidy"), "rb") as f:
        config = f.read() + subprocess.run(["clang-tidy", "--version"], capture_output=True,
                                           check=True).stdout
    deps = header_deps(build)
    cache = cache_dir()
    os.makedirs(cache, exist_ok=True)
    hasher = Hasher(build)
    todo, unchanged, failed = [], 0, 0
    for e in entries:
        args = without_pch(arguments(e))
        names = deps.get(e["file"]) or preprocessor_deps(e, args)
        if names is None:
            # The compiler itself fails on it: clang-tidy reports why.
            todo.append((e, args, None))
            continue
        key = hasher.key(e, args, names, config)
        if os.path.exists(os.path.join(cache, key)):
            os.utime(os.path.join(cache, key))
            unchanged += 1
        else:
            todo.append((e, args, key))
    with tempfile.TemporaryDirectory(prefix="lumo-tidy-") as database_dir:
        # clang-tidy reads the commands from a copy of the database without the PCH flags.
        with open(os.path.join(database_dir, "compile_commands.json"), "w",
                  encoding="utf-8") as f:
            json.dump([{"directory": e["directory"], "file": e["file"], "arguments": args}
                       for e, args, _ in todo], f)
        with concurrent.futures.ThreadPoolExecutor(JOBS) as pool:
            futures = {pool.submit(tidy, database_dir, e): (e, key) for e, _, key in todo}
            for future in concurrent.futures.as_completed(futures):
                entry, key = futures[future]
                code, output = future.result()
                if code == 0 and key:
                    open(os.path.join(cache, key), "w").close()
                    continue
                if code == 0:
                    continue
                failed += 1
                print(output.strip() or f"{entry['file']}: clang-tidy exited {code}")
    forget_unused(cache)
    print(f"tidy: {unchanged} of {len(entries)} files unchanged since they passed, "
          f"{len(todo) - failed} passed now, {failed} with findings")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
