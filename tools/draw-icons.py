#!/usr/bin/env python3
"""Draws the toolbar icons of resources/icons/ as small SVG glyphs (16 x 16, or 22 x 22 for the
large engineering symbols). Run it from the repository's root after adding a name to ICONS; it
rewrites every file it knows and leaves the others alone."""
import os

INK = '#2b2b2b'
ACCENT = '#2f64c8'


def svg(body, size=16):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 16 16">'
            f'<g fill="none" stroke="{INK}" stroke-width="1.2" stroke-linecap="round" stroke-linejoin="round">'
            f'{body}</g></svg>\n')


def text(t, x=8, y=12.5, size=12, weight='normal', style='normal', color=INK, anchor='middle'):
    return (f'<text x="{x}" y="{y}" font-family="DejaVu Sans,Arial,sans-serif" font-size="{size}" '
            f'font-weight="{weight}" font-style="{style}" text-anchor="{anchor}" fill="{color}" '
            f'stroke="none">{t}</text>')


def line(x1, y1, x2, y2, color=INK, width=None):
    w = f' stroke-width="{width}"' if width else ''
    return f'<path d="M{x1} {y1}L{x2} {y2}" stroke="{color}"{w}/>'


def lines(offsets):
    # Four text lines whose starts and ends show a justification.
    return ''.join(line(a, 3 + 3 * i, b, 3 + 3 * i) for i, (a, b) in enumerate(offsets))


def anchor(col, row):
    dot = f'<circle cx="{3 + 5 * col}" cy="{4 + 4 * row}" r="1.8" fill="{ACCENT}" stroke="none"/>'
    return '<rect x="3" y="4" width="10" height="8" stroke-dasharray="1.5 1.2"/>' + dot


# Frame outlines, drawn in a 14 x 10 box around the centre.
FRAMES = {
    'Circle': '<circle cx="8" cy="8" r="5.5"/>',
    'Diamond': '<path d="M8 2.5L13.5 8L8 13.5L2.5 8Z"/>',
    'Ellipse': '<ellipse cx="8" cy="8" rx="6.5" ry="4"/>',
    'Rectangle': '<rect x="1.5" y="4.5" width="13" height="7"/>',
    'Square': '<rect x="3" y="3" width="10" height="10"/>',
    'Triangle': '<path d="M8 2.5L14 13H2Z"/>',
    'Oblong': '<rect x="1.5" y="4.5" width="13" height="7" rx="3.5"/>',
    'OblongLeft': '<path d="M5 4.5H14.5V11.5H5A3.5 3.5 0 0 1 5 4.5Z"/>',
    'OblongRight': '<path d="M11 4.5H1.5V11.5H11A3.5 3.5 0 0 0 11 4.5Z"/>',
    'FlagLeft': '<path d="M4 4.5H14.5V11.5H4L1.5 8Z"/>',
    'FlagRight': '<path d="M12 4.5H1.5V11.5H12L14.5 8Z"/>',
    'FlagBoth': '<path d="M4 4.5H12L14.5 8L12 11.5H4L1.5 8Z"/>',
    'Parallelogram': '<path d="M4.5 4.5H14.5L11.5 11.5H1.5Z"/>',
    'ScoredCircle': '<circle cx="8" cy="8" r="5.5"/><path d="M2.5 8H13.5"/>',
    'ScoredRectangle': '<rect x="1.5" y="4.5" width="13" height="7"/><path d="M1.5 8H14.5"/>',
    'Sticking': '<rect x="1.5" y="4.5" width="13" height="7"/><path d="M8 11.5V14.5"/>',
    'Set': '<rect x="1.5" y="4.5" width="13" height="7"/><path d="M5.5 4.5V11.5M10.5 4.5V11.5"/>',
    'Nota': '<path d="M2 4.5H14V11.5H6L3.5 14V11.5H2Z"/>',
    'FixedSupport': '<path d="M2 11.5H14M3 11.5L2 14M6 11.5L5 14M9 11.5L8 14M12 11.5L11 14"/>'
                    '<rect x="4" y="4" width="8" height="7.5"/>',
    'SymPart': '<circle cx="8" cy="8" r="5.5"/><path d="M8 2.5V13.5"/>',
    'SymSet': '<circle cx="8" cy="8" r="5.5"/><circle cx="8" cy="8" r="2.5"/>',
}
# A fixed frame keeps its size whatever the text: a pin in the corner says so.
PIN = f'<circle cx="13.5" cy="2.5" r="1.8" fill="{ACCENT}" stroke="none"/>'


def icons():
    out = {
        'I_Bold': svg(text('B', weight='bold', size=13)),
        'I_Italic': svg(text('I', style='italic', size=13, weight='bold')),
        'I_UnderScore': svg(text('U', y=11.5, size=11) + line(3.5, 14, 12.5, 14, ACCENT, 1.5)),
        'I_OverScore': svg(text('O', y=14, size=11) + line(3.5, 2, 12.5, 2, ACCENT, 1.5)),
        'I_Score': svg(text('S', size=12) + line(2.5, 8.5, 13.5, 8.5, ACCENT, 1.5)),
        'I_Superscript': svg(text('x', x=6, y=14, size=11) + text('2', x=12.5, y=7, size=7, color=ACCENT)),
        'I_Subscript': svg(text('x', x=6, y=10, size=11) + text('2', x=12.5, y=15, size=7, color=ACCENT)),
        'I_LeftJustification': svg(lines([(2, 14), (2, 10), (2, 13), (2, 9)])),
        'I_CenterJustification': svg(lines([(2, 14), (4, 12), (3, 13), (5, 11)])),
        'I_RightJustification': svg(lines([(2, 14), (6, 14), (3, 14), (7, 14)])),
        'I_DimensionLine1part': svg('<path d="M2 3V13M14 3V13M2 8H14"/><path d="M2 8L4.5 6.5V9.5Z M14 8L11.5 6.5V9.5Z" '
                                    f'fill="{INK}"/>'),
        'I_DimensionLine2parts': svg('<path d="M2 3V13M14 3V13M2 8H6.5M9.5 8H14"/>'
                                     f'<path d="M2 8L4.5 6.5V9.5Z M14 8L11.5 6.5V9.5Z" fill="{INK}"/>'),
        'I_DimensionLeader1part': svg(f'<path d="M2 13L9 4H14"/><path d="M2 13L2.6 10.2L4.5 11.6Z" fill="{INK}"/>'),
        'I_DimensionLeader2parts': svg(f'<path d="M2 13L7 6.5M8.5 4.8L9 4H14"/>'
                                       f'<path d="M2 13L2.6 10.2L4.5 11.6Z" fill="{INK}"/>'),
        'I_FrameText': svg('<rect x="1.5" y="3" width="13" height="10"/>' + text('T', y=11.5, size=9)),
        'I_InsertSymbol': svg('<circle cx="6" cy="10" r="3.5"/>' + line(12, 2, 12, 8, ACCENT, 1.5)
                              + line(9, 5, 15, 5, ACCENT, 1.5)),
        'I_Weight': svg(line(2, 4, 14, 4, width=0.8) + line(2, 8, 14, 8, width=1.8) + line(2, 12.5, 14, 12.5, width=3)),
        'I_LineType': svg(line(2, 4, 14, 4) + '<path d="M2 8H14" stroke-dasharray="3 2"/>'
                          + '<path d="M2 12H14" stroke-dasharray="5 1.5 1 1.5"/>'),
        'I_PointType': svg('<path d="M3 3L6 6M6 3L3 6"/><circle cx="11.5" cy="4.5" r="2"/>'
                           f'<path d="M4.5 9.5V13.5M2.5 11.5H6.5"/><circle cx="11.5" cy="11.5" r="1.5" fill="{INK}"/>'),
        'I_GraphicChooser': svg('<rect x="2" y="2" width="12" height="12"/>'
                                '<path d="M2 8L8 2M2 14L14 2M8 14L14 8"/>'),
        'I_GraphicChooserP2': svg('<rect x="2" y="2" width="12" height="12"/>'
                                  '<path d="M2 8L8 2M2 14L14 2M8 14L14 8"/>' + line(10, 15, 15, 15, ACCENT, 1.5)),
        'IP_GraphicChooser': svg(f'<rect x="2" y="2" width="12" height="12" stroke="{ACCENT}"/>'
                                 f'<path d="M2 8L8 2M2 14L14 2M8 14L14 8" stroke="{ACCENT}"/>'),
        'IF_GraphicChooser': svg('<rect x="2" y="2" width="12" height="12" stroke="#999"/>'
                                 '<path d="M2 8L8 2M2 14L14 2M8 14L14 8" stroke="#999"/>'),
        'S_DrwBreakLine': svg('<path d="M1 8H5L6.5 4L9.5 12L11 8H15"/>'),
        'S_DrwFontTrueType': svg(text('T', x=6, y=11, size=11, weight='bold')
                                 + text('T', x=11, y=14.5, size=9, color=ACCENT, weight='bold')),
        'S_DrwFontOpenType': svg(text('O', x=8, y=12.5, size=12, color=ACCENT, weight='bold')),
        'S_DrwFontPostScript': svg(text('a', x=8, y=12, size=13, style='italic')),
        'S_DrwTolNone': svg(text('10', size=9, y=11)),
        'S_DrwTolNum': svg(text('10', x=4.5, y=11, size=7) + text('\u00b1.1', x=16, y=11, size=5, anchor='end',
                                                                color=ACCENT)),
        'S_DrwTolNumUpDown': svg(text('10', x=5.5, y=11, size=8) + text('+.1', x=15.5, y=7, size=5, anchor='end',
                                                                        color=ACCENT)
                                 + text('-.1', x=15.5, y=13.5, size=5, anchor='end', color=ACCENT)),
        'S_DrwTolAlpha': svg(text('10', x=5.5, y=11, size=8) + text('H7', x=15.5, y=11, size=6, anchor='end',
                                                                    color=ACCENT)),
        'S_DrwTolAlphaSbyS': svg(text('H7', x=4.2, y=10.5, size=5, color=ACCENT) + line(8, 4, 8, 12)
                                 + text('g6', x=12, y=10.5, size=5, color=ACCENT)),
        'S_DrwTolAlphaUpDown': svg(text('H7', x=8, y=7, size=6, color=ACCENT) + line(3, 8.5, 13, 8.5)
                                   + text('g6', x=8, y=14.5, size=6, color=ACCENT)),
        'S_DrwTolMultiTol': svg(text('10', x=5, y=11, size=8) + text('H7', x=15.5, y=7, size=5, anchor='end',
                                                                     color=ACCENT)
                                + text('\u00b1.1', x=15.5, y=13.5, size=5, anchor='end', color=ACCENT)),
        'S_DrwTolResSbyS': svg(text('10', x=4, y=10.5, size=5.5) + line(8, 4, 8, 12)
                               + text('9', x=12, y=10.5, size=5.5)),
        'S_DrwTolResUpDown': svg(text('10.1', x=8, y=7, size=5) + line(3, 8.5, 13, 8.5)
                                 + text('9.9', x=8, y=14.5, size=5)),
    }
    names = [('Top', 0), ('Middle', 1), ('Bottom', 2)]
    cols = [('Left', 0), ('Center', 1), ('Right', 2)]
    for rname, r in names:
        for cname, c in cols:
            out[f'I_{rname}{cname}Anchor'] = svg(anchor(c, r))
    for shape, body in FRAMES.items():
        out[f'I_Frame{shape}'] = svg(body)
        out[f'I_DrwFixFrame{shape}'] = svg(body + PIN)
    # The lines of the graphic attribute combos: line types, point types, thicknesses.
    dashes = ['', '4 2', '1 2', '5 2 1 2', '6 2 1 2 1 2', '8 3', '2 1']
    for i, d in enumerate(dashes, 1):
        dash = f' stroke-dasharray="{d}"' if d else ''
        out[f'I_LineType{i}'] = svg(f'<path d="M1 8H15"{dash}/>')
    marks = ['<path d="M5 5L11 11M11 5L5 11"/>', '<path d="M8 4V12M4 8H12"/>', '<circle cx="8" cy="8" r="3"/>',
             f'<circle cx="8" cy="8" r="2.5" fill="{INK}"/>', '<rect x="5" y="5" width="6" height="6"/>',
             f'<rect x="5" y="5" width="6" height="6" fill="{INK}"/>', '<path d="M8 4L12 8L8 12L4 8Z"/>',
             f'<path d="M8 4L12 8L8 12L4 8Z" fill="{INK}"/>', '<path d="M8 4L12 11H4Z"/>',
             f'<path d="M8 4L12 11H4Z" fill="{INK}"/>', '<circle cx="8" cy="8" r="3.5"/><path d="M8 4V12M4 8H12"/>',
             '<circle cx="8" cy="8" r="3.5"/><path d="M5.5 5.5L10.5 10.5M10.5 5.5L5.5 10.5"/>',
             f'<circle cx="8" cy="8" r="1.2" fill="{INK}"/>']
    for i, m in enumerate(marks, 1):
        out[f'I_PointType{i}'] = svg(m)
    for i, w in enumerate([0.6, 1.0, 1.6, 2.2, 2.8, 3.4, 4.0]):
        out[f'I_Weight{i}'] = svg(line(1, 8, 15, 8, width=w))
    out['I_DrwFrameParallelogram'] = svg(FRAMES['Parallelogram'])
    out['I_DrwFrameScoredRectangle'] = svg(FRAMES['ScoredRectangle'])
    symbols = {
        'Counterbore': '<path d="M2 4H5V11H11V4H14"/>',
        'Countersink': '<path d="M3 4L8 12L13 4"/>',
        'Depth': f'<path d="M8 2V12"/><path d="M4 12H12"/><path d="M8 14L5.5 9.5H10.5Z" fill="{INK}"/>',
    }
    for name, body in symbols.items():
        out[f'I_DrwSym{name}16'] = svg(body, 16)
        out[f'I_DrwSym{name}22'] = svg(body, 22)
    return out


def main():
    folder = os.path.join('resources', 'icons')
    os.makedirs(folder, exist_ok=True)
    for name, content in sorted(icons().items()):
        with open(os.path.join(folder, name + '.svg'), 'w', encoding='utf-8') as f:
            f.write(content)


if __name__ == '__main__':
    main()
