"""How the Python scripts of this folder read -h and --help, how they show
the bytes a message echoes, and how they end: the status of their main, or
1 with one message that names what failed, never a traceback."""

import errno
import os
import signal
import sys


def help_asked(arguments):
    """Whether -h or --help stands among the options of `arguments`: before
    a `--`, which ends them (what follows it is operands, even where it
    begins with -)."""
    options = arguments[:arguments.index("--")] if "--" in arguments else arguments
    return "-h" in options or "--help" in options


def escaped(text):
    """`text` as one line of printable ASCII, as command_line.sh's `escaped`
    gives it: each byte of it that is no printable ASCII (a line feed, a
    byte of UTF-8, a byte that is no UTF-8, as the command line gave it) as
    \\xNN, a backslash as \\\\."""
    return "".join("\\\\" if byte == 0x5C else chr(byte) if 0x20 <= byte < 0x7F else f"\\x{byte:02X}"
                   for byte in os.fsencode(text))


class Failure(Exception):
    """What a script could not do, said whole ("cannot start bash: REASON"):
    the script ends with it and status 1."""


class _OutputFailure(Exception):
    """A write to the standard output that failed, and why."""

    def __init__(self, error):
        super().__init__(error.strerror or str(error))


class _CheckedOutput:
    """The standard output, whose writes and flushes tell their failure
    apart from any other of the program's. A closed standard output fails at
    the first write, as a write to a closed descriptor does."""

    def __init__(self, stream):
        self._stream = stream

    def _checked(self, method, *arguments):
        if self._stream is None:
            raise _OutputFailure(OSError(errno.EBADF, os.strerror(errno.EBADF)))
        try:
            return getattr(self._stream, method)(*arguments)
        except OSError as error:
            raise _OutputFailure(error) from None

    def write(self, text):
        return self._checked("write", text)

    def flush(self):
        if self._stream is not None:
            self._checked("flush")

    def __getattr__(self, name):
        return getattr(self._stream, name)


def _described(error):
    """An OSError the script did not foresee: the files it names, and why."""
    names = [str(name) for name in (error.filename, error.filename2) if name is not None]
    return ": ".join(names + [error.strerror or str(error)])


def exit_status(main, program):
    """main's status; 1, with one message naming `program`, where something
    failed: where the output could not be written whole (a full disk, a
    closed standard output) `PROGRAM: cannot write the output: REASON`, as
    dtmhost and korvant_bench say it; where main raised a Failure, its text;
    where the system refused anything else, what it refused and why; each
    message one line (escaped). Into a closed pipe (`| head -1`) the program
    ends quietly, as `cat` does."""
    signal.signal(signal.SIGPIPE, signal.SIG_DFL)
    sys.stdout = _CheckedOutput(sys.stdout)
    try:
        try:
            status = main()
        except Failure as failure:
            print(f"{program}: {escaped(str(failure))}", file=sys.stderr)
            status = 1
        except OSError as error:
            print(f"{program}: {escaped(_described(error))}", file=sys.stderr)
            status = 1
        sys.stdout.flush()
        return status
    except _OutputFailure as failure:
        print(f"{program}: cannot write the output: {failure}", file=sys.stderr)
        # What is still buffered goes nowhere, so that the interpreter's
        # last flush does not fail again.
        sys.stdout = sys.__stdout__
        if sys.stdout is not None:
            os.dup2(os.open(os.devnull, os.O_WRONLY), sys.stdout.fileno())
        return 1
