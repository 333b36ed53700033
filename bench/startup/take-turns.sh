# Sourced by the start-up benchmarks (run, run-windows): the rounds and the medians.

# take_turns PROBE ROUNDS WORK PROGRAM_ARGS YARDSTICK_ARGS
# Runs PROBE with the program's arguments and with the yardstick's (the names of two
# arrays) once each, not counted (the files come into the page cache), then ROUNDS times
# in turns; the milliseconds go to WORK/redazo.ms and WORK/yardstick.ms, one run a line.
take_turns() {
    local probe=$1 rounds=$2 work=$3
    local -n program_args=$4 yardstick_args=$5
    "$probe" "${program_args[@]}" >/dev/null
    "$probe" "${yardstick_args[@]}" >/dev/null
    local i
    for ((i = 0; i < rounds; i++)); do
        "$probe" "${program_args[@]}" >>"$work/redazo.ms"
        "$probe" "${yardstick_args[@]}" >>"$work/yardstick.ms"
    done
}

# median FILE: the median of the numbers in FILE, one a line.
median() { sort -n "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
