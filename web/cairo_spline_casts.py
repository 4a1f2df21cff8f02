#!/usr/bin/env python3
"""Gives Cairo's spline callbacks functions of the right type.

Cairo passes two-argument line_to functions where the spline code calls a three-argument
callback (closure, point, tangent). Native code tolerates the mismatch; WebAssembly checks the
type of every indirect call and traps. Each such cast gets a wrapper that takes the tangent and
drops it. Usage: cairo_spline_casts.py CAIRO_SRC_FOLDER (run once on a fresh source tree).
"""
import pathlib
import re
import sys

CAST = re.compile(r"\(cairo_spline_add_point_func_t\)\s*(\w+)\b(?!\s*->)")


def parameter_count(text, name):
    m = re.search(r"^" + name + r"\s*\(([^)]*)\)", text, re.M)
    return None if not m else m.group(1).count(",") + 1


def wrapper(name):
    return ("static cairo_status_t\n_web_spline_%s (void *closure, const cairo_point_t *point,\n"
            "    const cairo_slope_t *tangent)\n{\n    (void) tangent;\n    return %s (closure, point);\n}\n\n"
            % (name, name))


def patch(text):
    done = []
    # The path walker keeps the caller's two-argument line_to in its closure: call it through the walker.
    walker = re.compile(r"\(cairo_spline_add_point_func_t\)\s*cpf->line_to,(\s*)cpf->closure,")
    if walker.search(text):
        text = walker.sub(r"_web_spline_cpf_line_to,\1cpf,", text)
        text = text.replace(
            "static cairo_status_t\n_cpf_curve_to",
            "static cairo_status_t\n_web_spline_cpf_line_to (void *closure, const cairo_point_t *point,\n"
            "    const cairo_slope_t *tangent)\n{\n    cpf_t *cpf = closure;\n    (void) tangent;\n"
            "    return cpf->line_to (cpf->closure, point);\n}\n\nstatic cairo_status_t\n_cpf_curve_to", 1)
        done.append("cpf->line_to")
    for name in sorted(set(CAST.findall(text))):
        if parameter_count(text, name) != 2:
            continue
        text = re.sub(r"\(cairo_spline_add_point_func_t\)\s*" + name + r"\b(?!\s*->)", "_web_spline_" + name, text)
        definition = re.search(r"^" + name + r"\s*\([^)]*\)\s*\{", text, re.M)
        end = text.index("\n}\n", definition.end()) + 3
        text = text[:end] + "\n" + wrapper(name) + text[end:]
        done.append(name)
    return text, done


def main():
    for path in sorted(pathlib.Path(sys.argv[1]).glob("*.c")):
        text = path.read_text()
        if "_web_spline_" in text:
            continue
        text, done = patch(text)
        if done:
            path.write_text(text)
            print("cairo:", path.name, "wrapped", ", ".join(done))
    return 0


if __name__ == "__main__":
    sys.exit(main())
