# Sourced by the scripts that drive the real program from outside: reads the tests' record
# of the design as window_oracle_dump prints it (tests/support/window_oracle_dump.cpp), one
# fact a line, its key, a tab, its value, so that a script spells no class name, title or
# position of its own. The caller puts the dump's output in $oracle first.
#
#   oracle_window ROLE [LANGUAGE [STEP]]   the class of the first window with that role (start,
#                                          main, step, results, trait), language (en, es) and step
#   oracle_fact KEY                        a fact's value, numbers still separated by tabs:
#                                          oracle_fact "$(oracle_window start).caption"

oracle_window() {
    awk -F'\t' -v role="$1" -v language="${2:-}" -v step="${3:-}" '
        function kind(key, fact) { return substr(key, 1, length(key) - length(fact) - 1) }
        # The role line of a window comes before its other lines.
        $1 ~ /\.role$/ { roles[kind($1, "role")] = $2; order[++count] = kind($1, "role") }
        $1 ~ /\.language$/ { languages[kind($1, "language")] = $2 }
        $1 ~ /\.step$/ { steps[kind($1, "step")] = $2 }
        END {
            for (i = 1; i <= count; i++) {
                name = order[i]
                if (roles[name] == role && (language == "" || languages[name] == language) &&
                    (step == "" || steps[name] == step)) { print name; exit }
            }
            exit 1
        }' <<<"$oracle" || { echo "the design has no $* window" >&2; return 1; }
}

oracle_fact() {
    awk -v key="$1" 'index($0, key "\t") == 1 { print substr($0, length(key) + 2); found = 1; exit }
        END { exit !found }' <<<"$oracle" || { echo "the design has no $1" >&2; return 1; }
}
