// The help, the version and usage errors.
#include <cstdio>
#include <string>

#include "app/cli/commands.h"
#include "app/cli/output.h"

namespace quaternionen {

namespace {

// The synopsis is printed before the help and again after every usage error on standard error, so
// it lists each form the parsers accept. Each line ends in a newline, so nothing needs to be added
// after it.
constexpr char kSynopsis[] = "usage: quaternionen-cli [--raw | --json] [--strict] [TEXT1 ... TEXT8]\n"
                             "       quaternionen-cli --eval [--json] [--x VALUE] EXPR...\n"
                             "       quaternionen-cli --eval --stdin [--json] [--x VALUE]\n"
                             "       quaternionen-cli --functions [--json]\n"
                             "       quaternionen-cli --rotation [--euler SEQ] [--radians] [--json | --raw] [--] A B C D\n"
                             "       quaternionen-cli --from KIND [--euler SEQ] [--radians] [--json | --raw] [--] VALUE...\n"
                             "       quaternionen-cli --rotate [--json | --raw] [--] A B C D VX VY VZ\n"
                             "       quaternionen-cli --slerp [--json | --raw] [--] A B C D E F G H T\n"
                             "       quaternionen-cli --between [--radians] [--json | --raw] [--] A B C D E F G H\n"
                             "       quaternionen-cli --help | -h | --version\n";

// The leading empty line separates the help from the synopsis, which PrintInfo writes just before
// it. The option rules stated here, such as --euler applying only to --rotation and --from euler,
// and --radians not applying to --rotate, --slerp, matrix or vectors, describe what the parsers
// check and have to change along with them.
constexpr char kHelp[] =
    "\n"
    "Runs one calculation of the quaternion calculator as its button \"Berechnung\" does, or\n"
    "evaluates expressions of its field language. Arguments, input and output are UTF-8.\n"
    "\n"
    "Calculation:\n"
    "  TEXT1 ... TEXT8   the fields: Q1's real part, i, j, k, then Q2's; fields not given keep\n"
    "                    1 -2 -1 4 3 1 -1 1. Prints the result list, one row per line: empty\n"
    "                    rows empty, headings as they are, results as label, TAB, value;\n"
    "                    an undefined result as label, TAB, \"nicht definiert\". A field with an\n"
    "                    error code counts as 0, and standard error says so. Before \"--\", an\n"
    "                    argument such as \"-v\" that does not read as a field is an unknown option.\n"
    "  --raw             a result row as label, TAB and the components \"a b c d\", each the\n"
    "                    shortest decimal that reads back as the same double\n"
    "  --json            one JSON document: {\"rows\": [...], \"fault\", \"faultKind\",\n"
    "                    \"faultAt\": null or the fault's message, kind and place, \"fields\": [...]}\n"
    "  --strict          a field with an error code makes the exit status 4\n"
    "\n"
    "Evaluation:\n"
    "  --eval            evaluates each EXPR in order in one process, so P carries over;\n"
    "                    one line each: the value (shortest decimal), TAB, the error code, or\n"
    "                    \"fault\", TAB, the fault's message. The text is not upper-cased.\n"
    "  --stdin           evaluates each line of standard input instead\n"
    "  --x VALUE, --x=VALUE\n"
    "                    the value of X (default 1); VALUE is evaluated like a field\n"
    "                    (upper-cased, decimal comma) and must give error code 0\n"
    "  --json            one JSON object per line: {\"value\": ..., \"code\": ..., \"position\": ...}\n"
    "                    or {\"fault\": ...}; the position in characters as typed, 0 for none\n"
    "\n"
    "The language:\n"
    "  --functions       lists every built-in function, operator, bracket, constant and variable\n"
    "                    as the window's help does: name, TAB, call, TAB, summary (German)\n"
    "  --json            one JSON array of objects with name, call, summary, domain, example and\n"
    "                    exampleValue (null when the example gives an error code)\n"
    "\n"
    "Rotations (q = A + B·i + C·j + D·k, the rotation q/|q|; each VALUE read like a field):\n"
    "  --rotation        the unit quaternion, angle, axis, rotation vector, matrix and Euler\n"
    "                    angles of q\n"
    "  --from KIND       the unit quaternion of axis-angle (X Y Z ANGLE), rotation-vector\n"
    "                    (X Y Z), euler (A1 A2 A3), matrix (M11 M12 ... M33, row by row) or\n"
    "                    vectors (UX UY UZ VX VY VZ: the shortest rotation taking U to V)\n"
    "  --rotate          the vector V rotated by q: R·V\n"
    "  --slerp           the rotation a fraction T of the way from q1 = A..D to q2 = E..H\n"
    "                    along the shorter arc (T outside 0..1 extrapolates)\n"
    "  --between         the angle between q1 and q2, the relative rotation q1⁻¹·q2 and\n"
    "                    the composition \"first q1, then q2\" = q2·q1\n"
    "  --euler SEQ       the Euler sequence of --rotation and --from euler (default ZYX): three\n"
    "                    letters from x, y, z, neighbours different; upper case is intrinsic,\n"
    "                    R = Ra(A1)·Rb(A2)·Rc(A3), lower case extrinsic, R = Rc(A3)·Rb(A2)·Ra(A1)\n"
    "  --radians         angles in and out in radians instead of degrees\n"
    "  --raw             every number the shortest decimal that reads back as the same double\n"
    "  --json            one JSON document\n"
    "Results carry the canonical sign (w > 0, or w = 0 and the first nonzero of x, y, z\n"
    "positive); rotations are active, v' = q·v·q⁻¹ = R·v; the angle lies in 0..180°.\n"
    "\n"
    "  --                ends the options: a later argument may begin with \"-\"\n"
    "  -h, --help        prints this help\n"
    "  --version         prints the program's name and version\n"
    "\n"
    "Error codes of --eval lines (not exit statuses): 0 none, 1 syntax, 2 arithmetic or\n"
    "domain, 3 not used, 4 too large or failed special function.\n"
    "\n"
    "Exit status:\n"
    "  0  done; in --eval a fault is an output line, not a failure\n"
    "  1  standard output could not be written (full disk, closed descriptor, broken pipe\n"
    "     with SIGPIPE ignored) or standard input could not be read; wins over status 3\n"
    "  2  usage error; the message and the usage go to standard error\n"
    "  3  a floating-point fault stopped the calculation; its message goes to standard error\n"
    "  4  with --strict: a field had an error code (1 and 3 win over 4)\n"
    "A broken pipe ends the program through SIGPIPE, as it does other tools.\n"
    "\n"
    "Examples:\n"
    "  quaternionen-cli 0 1 0 0 2 0 0 0         Q1 = i, Q2 = 2: the list of i and 2\n"
    "  quaternionen-cli --raw 2,5               Q1 = 2.5 - 2i - j + 4k, components in full\n"
    "  quaternionen-cli --eval --x=2 'SIN(X)'   the sine of 2\n"
    "  printf '1;8\\nLOG(64)\\n' | quaternionen-cli --eval --stdin\n"
    "                                           P = 8, then the logarithm of 64 to base 8\n"
    "  quaternionen-cli --rotation 1 -2 -1 4    the readings of 1 - 2i - j + 4k\n"
    "  quaternionen-cli --from axis-angle 0 0 1 90\n"
    "                                           a quarter turn about z as a unit quaternion\n"
    "  quaternionen-cli --from rotation-vector 0 0 90\n"
    "                                           90° about z: 0,707106781187 0 0 0,707106781187\n"
    "  quaternionen-cli --from euler --euler xyz --radians 0 0 pi\n"
    "                                           a half turn about z, extrinsic angles in radians\n"
    "  quaternionen-cli --from vectors 1 0 0 0 1 0\n"
    "                                           taking x to y: 0,707106781187 0 0 0,707106781187\n"
    "  quaternionen-cli --rotate 1 0 0 1 1 0 0  the x axis turned by 90° about z: 0 1 0\n"
    "  quaternionen-cli --slerp 1 0 0 0 0 0 0 1 0,5\n"
    "                                           half way to a half turn about z\n"
    "  quaternionen-cli --between --json 1 0 0 0 0 1 0 0\n"
    "                                           180° between the identity and a half turn about x\n";

}  // namespace

// Only exact matches count: "--help=x", "-H" or "--Version" give no request. ParseRotationOptions
// asks this for every argument before "--" and for the --from kind, so help can be requested at
// any of those places.
std::optional<InfoRequest> InfoRequestOf(std::string_view arg)
{
    if (arg == "--help" || arg == "-h") return InfoRequest::Help;
    if (arg == "--version") return InfoRequest::Version;
    return std::nullopt;
}

// Help and version go to standard output through Output, not to standard error, so they can be
// piped. The returned status is whatever Finish makes of out and kExitOk.
int PrintInfo(InfoRequest request)
{
    Output& out = StandardOutput();
    if (request == InfoRequest::Version) {
        // QUATERNIONEN_VERSION is joined to the surrounding literals at compile time, so it has to
        // expand to a string literal.
        Write(out, "quaternionen-cli " QUATERNIONEN_VERSION "\n");
    } else {
        Write(out, kSynopsis);
        Write(out, kHelp);
    }
    return Finish(out, kExitOk);
}

int UsageError(const std::string& message)
{
    // The message carries no newline of its own; this format adds one and then appends the
    // synopsis. It is written straight to stderr, and the status is kExitUsage whether or not that
    // write succeeds.
    std::fprintf(stderr, "quaternionen-cli: %s\n%s", message.c_str(), kSynopsis);
    return kExitUsage;
}

}  // namespace quaternionen
