# The command line of the bash scripts of this folder, read (sourced) by
# each with `program` set to its name: its usage, which is the script's
# leading comment; a usage error; -h and --help; and "--", which ends the
# options.

# The leading comment, as --help prints it; its first lines (the forms of
# the command line) on a usage error.
usage=$(sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0")
usage_error() { printf '%s: %s\n%s\n' "$program" "$1" "${usage%%$'\n\n'*}" >&2; exit 2; }

# read_operands ARGUMENTS...: prints the usage and ends the script where -h
# or --help stands among the options, before a "--"; a usage error where
# any other option does (the scripts take no other); else the array
# `operands` holds the arguments, less the first "--": what follows it is
# an operand even where it begins with "-".
read_operands() {
    local argument ended=
    for argument; do
        [ "$argument" != -- ] || break
        case $argument in -h | --help) printf '%s\n' "$usage"; exit 0 ;; esac
    done
    operands=()
    for argument; do
        if [ -z "$ended" ]; then
            case $argument in
                --) ended=yes; continue ;;
                -?*) usage_error "unknown option \"$argument\"" ;;
            esac
        fi
        operands+=("$argument")
    done
}
