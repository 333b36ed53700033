# Times the phases of a script: `phase NAME COMMAND...` runs the command and records how
# long it took; the times are printed when the script ends, whether it passed or not.
PHASE_TIMES=()
PHASE_START=$SECONDS

phase() {
    local name=$1
    shift
    local start=$SECONDS
    local status=0
    "$@" || status=$?
    PHASE_TIMES+=("$(printf '%-14s %4ds%s' "$name" $((SECONDS - start)) \
        "$([ $status -eq 0 ] || echo "  (failed: exit $status)")")")
    return $status
}

print_phase_times() {
    [ ${#PHASE_TIMES[@]} -eq 0 ] && return 0
    echo "Phase times:"
    printf '  %s\n' "${PHASE_TIMES[@]}"
    printf '  %-14s %4ds\n' total $((SECONDS - PHASE_START))
}
trap print_phase_times EXIT
