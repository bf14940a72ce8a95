# The command line of the bash scripts of this folder, read (sourced) by
# each with `program` set to its name: its usage, which is the script's
# leading comment; a usage error; a failure; -h and --help; and "--", which
# ends the options.

# escaped TEXT: TEXT as one line of printable ASCII, each byte of it that is
# no printable ASCII (a line feed, a byte of UTF-8, a byte that is no UTF-8,
# as the command line gave it) as \xNN and a backslash as \\, as
# program_exit.py's `escaped` gives it to the Python scripts.
escaped() {
    local LC_ALL=C text=$1 out= byte code i
    for ((i = 0; i < ${#text}; ++i)); do
        byte=${text:i:1}
        printf -v code '%d' "'$byte"
        if [ "$byte" = '\' ]; then
            byte='\\'
        elif ((code < 0x20 || code > 0x7E)); then
            printf -v byte '\\x%02X' $((code & 0xFF))
        fi
        out+=$byte
    done
    printf '%s' "$out"
}

# The leading comment, as --help prints it; its first lines (the forms of
# the command line) on a usage error, after the message: one line, escaped.
usage=$(sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0")
usage_error() { printf '%s: %s\n%s\n' "$program" "$(escaped "$1")" "${usage%%$'\n\n'*}" >&2; exit 2; }
# A failure (status 1): its message, one line, escaped.
failure() { printf '%s: %s\n' "$program" "$(escaped "$1")" >&2; exit 1; }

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
