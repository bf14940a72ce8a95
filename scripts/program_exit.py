"""How the Python scripts of this folder end: the status of their main, or
1 with one message where their output could not be written whole."""

import os
import signal
import sys


def exit_status(main, program):
    """main's status; 1, with a message naming `program`, where the output
    could not be written whole (a full disk). Into a closed pipe (`| head -1`)
    the program ends quietly, as `cat` does."""
    signal.signal(signal.SIGPIPE, signal.SIG_DFL)
    try:
        status = main()
        sys.stdout.flush()
        return status
    except OSError as error:
        if error.filename is not None:
            raise
        print(f"{program}: cannot write the output: {error.strerror}", file=sys.stderr)
        # What is still buffered goes nowhere, so that the interpreter's
        # last flush does not fail again.
        os.dup2(os.open(os.devnull, os.O_WRONLY), sys.stdout.fileno())
        return 1
