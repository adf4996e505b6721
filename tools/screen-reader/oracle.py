"""The record of the design, as window_oracle_dump prints it: one "CLASS.KEY<tab>VALUE" a line.
The walk names windows by their role and language and reads every text it expects from here,
never from the program: so a text the program gets wrong cannot make its own check pass."""
import sys


# The language of each part of a walk, as the record of the design names windows' languages.
PART_LANGUAGES = {"English": "en", "Spanish": "es"}


class Oracle:
    def __init__(self, dump_text):
        self.facts = {}
        for line in dump_text.splitlines():
            key, _, value = line.partition("\t")
            self.facts.setdefault(key, value)

    def designed(self, key):
        if key not in self.facts:
            print(f"the record of the design has no {key}: build window_oracle_dump again", file=sys.stderr)
            sys.exit(2)
        return self.facts[key]

    def window_of(self, role, language, step=""):
        """The one class of this role, language and step ("main", "en", "1")."""
        classes = {key.split(".")[0] for key in self.facts if key.count(".") == 1}
        found = [c for c in sorted(classes)
                 if self.facts.get(c + ".role") == role and self.facts.get(c + ".language") == language
                 and self.facts.get(c + ".step", "") == step]
        if len(found) != 1:
            print(f"the record of the design names no one {role} window in '{language}'"
                  f"{', step ' + step if step else ''}: build window_oracle_dump again", file=sys.stderr)
            sys.exit(2)
        return found[0]


class Designed:
    """A window class in a template: "{main}" is its class name, "{main.File1.text}" the text the
    record of the design gives that control (str.format walks the dots as attributes)."""

    def __init__(self, oracle, path):
        self._oracle, self._path = oracle, path

    def __getattr__(self, name):
        if name.startswith("_"):
            raise AttributeError(name)
        return Designed(self._oracle, self._path + "." + name)

    def __format__(self, format_spec):
        text = self._path if "." not in self._path else self._oracle.designed(self._path)
        return format(text, format_spec)


def bindings(oracle, part):
    """What a template of the walk may name in one language's part: its windows, and the part."""
    language = PART_LANGUAGES[part]
    classes = {
        "start": oracle.window_of("start", "en"),
        # The results window is the same whichever language's window opened it.
        "results": oracle.window_of("results", "en"),
        "main": oracle.window_of("main", language),
        "step": oracle.window_of("step", language, "1"),
        "trait": oracle.window_of("trait", language),
    }
    names = {name: Designed(oracle, cls) for name, cls in classes.items()}
    names["part"] = part
    names["languages"] = {name: oracle.designed(oracle.window_of("main", code) + ".language")
                          for name, code in PART_LANGUAGES.items()}
    return names
