#!/usr/bin/env python3
"""Holds the pages (README.md, CONTRIBUTING.md, docs/*.md) to the tree: everything they cite
in backticks, and every link between them, must exist.

    check-pages.py SOURCE_ROOT

How a page marks what it cites (CONTRIBUTING.md, "Pages", says it for writers):
- a path is a code span whose first part is an entry of the tree's top folder
  (`ui/desktop/menu_keys.cpp`, `tests/storm/`, `CMakePresets.json`); it must be in the tree,
  as itself or as its template (`NAME.in`). A file name alone (`window_openers.cpp`) must be
  the name of a file somewhere in the tree, unless another project's name stands before it
  ("Orca's `generator.py`", "Qt's `atspiadaptor.cpp`");
- a GoogleTest test is `Suite.Name` (or `Suite.*`, `Instantiation/Suite.Name/*`): a TEST,
  TEST_F or TEST_P of that suite and name must be in the tests' sources;
- a CTest test, target, function or variable is a code span of one identifier with an
  underscore (`code_style`, `desktop_fit_*`) or a `VELMORA_` name: it must be a word of some
  file of the tree other than the pages;
- a preset is what follows `--preset` in a command, or a code span followed by the word
  "preset": it must be in CMakePresets.json, of the kind the command takes;
- a label is what follows `-L` in a command, or a code span after the word "label": some
  test of the CMake sources must carry it;
- an option (`--name`, `-x`) or a setting (`NAME=value`) of a script of the tree that a
  command runs must be in that script's text (or a script it sources); an option of
  `velmora` must be a quoted word of the program's start (app/).
Each departure is printed as PAGE:LINE and what is missing; the exit status is 1 if any.
"""
import json
import re
import sys
from pathlib import Path

ROOT = Path(sys.argv[1]).resolve()
PAGES = [ROOT / "README.md", ROOT / "CONTRIBUTING.md"] + sorted((ROOT / "docs").glob("*.md"))
SOURCE_SUFFIXES = {".cpp", ".h", ".txt", ".cmake", ".sh", ".py", ".in", ".json", ".ui", ".ts",
                   ".xml", ".desktop", ".supp", ".tsv", ".conf", ".h2m", ""}
FILE_SUFFIXES = {".cpp", ".h", ".ui", ".sh", ".py", ".cmake", ".md", ".json", ".ts", ".tsv",
                 ".in", ".xml", ".desktop", ".supp", ".jpg", ".png", ".svg", ".txt"}
OTHER_PROJECTS = ("Orca's", "Qt's", "qtbase's", "Wine's", "Debian's", "weston's", "GCC's",
                  "NSIS's", "CPack's", "cpack's", "GoogleTest's")
PLACEHOLDER = re.compile(r"[A-Z]{3,}|[<>*…]|\.\.\.|\$")
TEST_NAME = re.compile(r"^(?:\w+/)?([A-Z][A-Za-z0-9]*)\.(\*|[A-Z][A-Za-z0-9]*)(?:/\S*)?$")
IDENTIFIER = re.compile(r"^(?:[a-z][a-z0-9]*_[a-z0-9_]*\*?|VELMORA_[A-Z0-9_]+)$")


def tree_files():
    skipped = {".git", ".cache"}
    for path in ROOT.rglob("*"):
        parts = path.relative_to(ROOT).parts
        if parts[0] in skipped or parts[0].startswith("build"):
            continue
        if path.is_file():
            yield path


FILES = list(tree_files())
TOP = {p.name for p in ROOT.iterdir() if p.name != ".git" and not p.name.startswith("build")}
BASENAMES = {p.name for p in FILES}
PAGE_SET = set(PAGES)
SOURCES = {p: p.read_text(errors="replace") for p in FILES
           if p not in PAGE_SET and p.suffix in SOURCE_SUFFIXES and p.stat().st_size < 2_000_000}
CMAKE_TEXT = "\n".join(t for p, t in SOURCES.items() if p.name == "CMakeLists.txt" or p.suffix == ".cmake")
TEST_TEXT = "\n".join(t for p, t in SOURCES.items() if p.suffix == ".cpp"
                      and p.relative_to(ROOT).parts[0] in ("tests", "bench"))
PRESETS = json.loads((ROOT / "CMakePresets.json").read_text())
PRESET_KINDS = {kind: {p["name"] for p in PRESETS.get(kind + "Presets", []) if not p.get("hidden")}
                for kind in ("configure", "build", "test", "workflow")}
LABELS = set()
CHECKED = [0]  # how many citations were held to the tree: a check that checks nothing is no check


def checked(problem):
    CHECKED[0] += 1
    return problem
for labels in re.findall(r"\bLABELS\s+\"?([A-Za-z0-9_;-]+)", CMAKE_TEXT):
    LABELS.update(labels.split(";"))


def word_in_sources(word):
    pattern = re.compile(r"(?<![\w-])" + re.escape(word) + r"(?![\w-])")
    if word.endswith("*"):
        pattern = re.compile(r"(?<![\w-])" + re.escape(word[:-1]))
    if any(pattern.search(text) for text in SOURCES.values()):
        return True
    # A name made in CMake from a prefix and a list: "desktop_fit_${name}" and "1920x1080_at_100".
    for i, char in enumerate(word):
        if char == "_":
            head, tail = word[: i + 1], word[i + 1:]
            if any(head + "${" in text and tail in text for text in SOURCES.values()):
                return True
    return False


def check_path(token):
    token = token.strip("\"'").split("#")[0].rstrip(":,")
    if not token or PLACEHOLDER.search(token):
        return None
    first = token.split("/")[0]
    if "/" not in token:
        if Path(token).suffix not in FILE_SUFFIXES or first in TOP:
            return None
        if token in BASENAMES or token + ".in" in BASENAMES:
            return checked(None)
        return checked(f"no file named {token} in the tree")
    if first not in TOP:
        return None
    path = ROOT / token
    if path.exists() or Path(str(path) + ".in").exists():
        return checked(None)
    return checked(f"path {token} is not in the tree")


def check_test(suite, name):
    if suite == "Suite":  # the form itself, Suite.Test
        return None
    CHECKED[0] += 1
    if name == "*":
        found = re.search(r"\bTEST(?:_F|_P)?\(\s*" + suite + r"\s*,", TEST_TEXT)
        return None if found else f"no test suite {suite} in the tests' sources"
    found = re.search(r"\bTEST(?:_F|_P)?\(\s*" + suite + r"\s*,\s*" + name + r"\s*\)", TEST_TEXT)
    return None if found else f"no test {suite}.{name} in the tests' sources"


def script_text(script, seen=None):
    seen = seen or set()
    if script in seen or not script.is_file():
        return ""
    seen.add(script)
    text = script.read_text(errors="replace")
    for sourced in re.findall(r"^\s*(?:source|\.)\s+\"?(?:\$\S*/)?([\w./-]+\.sh)", text, re.M):
        for candidate in (ROOT / sourced, ROOT / "tools" / Path(sourced).name, script.parent / sourced):
            text += script_text(candidate, seen)
    return text


def preset_kind(words, i):
    if "--build" in words[:i]:
        return "build"
    if "--workflow" in words[:i]:
        return "workflow"
    return "test" if words[0] == "ctest" else "configure"


def check_presets_and_labels(words):
    problems = []
    for i, word in enumerate(words[:-1]):
        if word == "--preset":
            kind, name = preset_kind(words, i), words[i + 1].strip("'\"")
            if not PLACEHOLDER.search(name) and checked(name not in PRESET_KINDS[kind]):
                problems.append(f"no {kind} preset {name} in CMakePresets.json")
        if word == "-L" and words[0] == "ctest":
            for label in words[i + 1].strip("'\"^$").split("|"):
                if checked(label not in LABELS):
                    problems.append(f"no test carries the label {label}")
    return problems


def arguments_of(words, i):
    """The words after the i-th, up to the end of its command."""
    for word in words[i + 1:]:
        if word in ("|", "&&", "||", ";") or word.startswith("#"):
            return
        yield word.strip("[]'\"(),")


def check_script(script, words, i, settings):
    text = script_text(ROOT / script)
    problems = [f"{script} has no option {option}" for option in
                (argument.split("=")[0] for argument in arguments_of(words, i))
                if re.match(r"^--?[a-z][\w-]*$", option) and checked(option not in text)]
    return problems + [f"{script} reads no setting {setting}" for setting in settings
                       if checked(setting not in text)]


def check_velmora(words, i):
    text = "\n".join(t for p, t in SOURCES.items() if p.relative_to(ROOT).parts[0] == "app")
    return [f"velmora has no option {option}" for option in arguments_of(words, i)
            if re.match(r"^--?[a-z]+$", option) and checked(f'"{option.lstrip("-")}"' not in text)]


def check_command(command):
    """A command line: its presets, labels, paths, and the options and settings of what it runs."""
    words = command.split()
    problems = check_presets_and_labels(words)
    settings = []
    for i, word in enumerate(words):
        if word in ("|", "&&", "||", ";"):
            settings = []
        elif re.match(r"^[A-Z][A-Z0-9_]*=", word) and "$(" not in word:
            settings.append(word.split("=")[0])
        elif re.match(r"^(tools|bench|tests)/\S+\.(sh|py)$", word):
            problem = check_path(word)
            problems += [problem] if problem else check_script(word, words, i, settings)
        elif word in ("velmora", "build/app/velmora", "build-release/app/velmora"):
            problems += check_velmora(words, i)
        elif "/" in word and word.split("/")[0] in TOP:
            problems.append(check_path(word))
    return problems


def slug(heading):
    text = re.sub(r"[`*_]", "", heading).strip().lower()
    text = re.sub(r"[^\w\s-]", "", text)
    return re.sub(r"\s", "-", text)


def anchors(page):
    found, counts = set(), {}
    in_block = False
    for line in page.read_text().splitlines():
        if line.startswith("```"):
            in_block = not in_block
        if not in_block and line.startswith("#"):
            base = slug(line.lstrip("#"))
            n = counts.get(base, 0)
            counts[base] = n + 1
            found.add(base if n == 0 else f"{base}-{n}")
    return found


def check_link(page, target):
    if re.match(r"^[a-z]+:", target):
        return None
    CHECKED[0] += 1
    file_part, _, anchor = target.partition("#")
    linked = (page.parent / file_part).resolve() if file_part else page
    if not linked.exists():
        return f"link to {target}: no such file"
    if anchor and linked.suffix == ".md" and anchor not in anchors(linked):
        return f"link to {target}: {linked.name} has no heading #{anchor}"
    return None


def check_span(span, before):
    span = span.strip()
    test = TEST_NAME.match(span)
    if test:
        return [check_test(*test.groups())]
    if " " in span or span.startswith("-"):
        return check_command(span) if re.match(r"^(\S+=\S+ )*(sudo |bash |time )*\S+/|^(cmake|ctest|velmora) ", span) else []
    if IDENTIFIER.match(span):
        if before.rstrip().endswith(OTHER_PROJECTS):
            return []
        return [checked(None if word_in_sources(span) else f"{span} is named nowhere in the tree")]
    if before.rstrip().endswith(OTHER_PROJECTS):
        return []
    return [check_path(span)]


def check_prose(line):
    problems = []
    for name in re.findall(r"`([a-z][a-z0-9-]*)` preset", line):
        if checked(not any(name in names for names in PRESET_KINDS.values())):
            problems.append(f"no preset {name} in CMakePresets.json")
    for names in re.findall(r"\blabels? ((?:`[a-z-]+`(?:, | and | or )?)+)", line):
        for name in re.findall(r"`([a-z-]+)`", names):
            if checked(name not in LABELS):
                problems.append(f"no test carries the label {name}")
    for target in re.findall(r"\]\(([^)\s]+)\)", line):
        problems.append(check_link(PAGE, target))
    return problems


failures = 0
for PAGE in PAGES:
    in_block = False
    for number, line in enumerate(PAGE.read_text().splitlines(), 1):
        problems = []
        if line.startswith("```"):
            in_block = not in_block
            continue
        if in_block:
            problems += check_command(line.split(" #")[0].strip())
        else:
            problems += check_prose(line)
            for match in re.finditer(r"`([^`]+)`", line):
                problems += check_span(match.group(1), line[: match.start()])
        for problem in filter(None, problems):
            failures += 1
            print(f"{PAGE.relative_to(ROOT)}:{number}: {problem}")

if failures:
    print(f"{failures} citation(s) the tree does not hold; mend the page or the tree")
    sys.exit(1)
if CHECKED[0] < 100:
    print(f"only {CHECKED[0]} citations found in {len(PAGES)} pages: is the marking still the one above?",
          file=sys.stderr)
    sys.exit(1)
print(f"all {CHECKED[0]} citations of {len(PAGES)} pages are in the tree")
