/*
 * Workbooks are turned into PDFs by a headless soffice, and what the pages show is checked against
 * what the workbooks hold. PrintToPdf has to run before the drawing checks, which find each PDF
 * through PdfOf; ExpectPagesPrinted does the printing itself. The drawing checks go through
 * ExpectDrawn, which runs one embedded Python script in a chosen mode and turns its output lines
 * into test failures. FirstRowCellTexts works from a PDF alone: it finds a table row in the
 * rendered pixels, then places pdftotext's words in its cells.
 */
#include "SpreadsheetPrint.h"

#include "IndependentReaders.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace SpreadsheetPrint {

namespace {

// The page is looked at two pixels a point: a ruling a fraction of a point
// thick still darkens a whole pixel row.
constexpr int PixelsPerPoint = 2;
// What counts as drawn ink, of 255 for white.
constexpr int InkGray = 160;

// A run of pixels, first and last inclusive.
struct Span {
    // The defaults make an empty span: -1 - 0 + 1 is a length of 0, so the first inked pixel
    // already beats it. A span from 5 to 9 has length 5.
    int first = 0;
    int last = -1;
    int Length() const { return last - first + 1; }
};

// Neighbouring indices in one span each.
std::vector<Span> Grouped(const std::vector<int>& indices)
{
    // The indices must come in ascending order, since each is compared with the end of the latest
    // span alone. 4, 5, 6 and 10 give the spans 4 to 6 and 10 to 10; no indices give no spans.
    std::vector<Span> spans;
    for (const int i : indices) {
        if (spans.empty() || i > spans.back().last + 1)
            spans.push_back({i, i});
        else
            spans.back().last = i;
    }
    return spans;
}

// The longest run of ink in a pixel row, across gaps of a pixel or two
// where a ruling's segments meet.
Span LongestInkRun(const QImage& image, int y)
{
    // Reading one byte for each pixel needs an 8-bit grayscale image, which FirstRowCellTexts
    // converts to before it calls this.
    const uchar* row = image.constScanLine(y);
    Span best, run;
    // Far enough left of the image that ink at x = 0 starts a run of its own: 0 - (-10) is more
    // than 3.
    int lastInk = -10;
    for (int x = 0; x < image.width(); ++x) {
        if (row[x] >= InkGray)
            continue;
        // Ink at 10 and then at 13 stays one run, across the two blank pixels 11 and 12; ink at 14
        // instead would start a new one. The bridged pixels count towards the length.
        if (x - lastInk > 3)
            run = {x, x};
        run.last = x;
        lastInk = x;
        // A later run of the same length does not replace the first, so the leftmost of equal runs
        // is returned. A row without ink returns the empty span.
        if (run.Length() > best.Length())
            best = run;
    }
    return best;
}

// The box is in points with y growing downwards from the top of the page, the same direction as
// the pixel rows, so FirstRowCellTexts can compare the two after scaling alone.
struct Word {
    double xMin, yMin, xMax, yMax;
    QString text;
};

// The ampersand is put back last. Done first, it would turn an escaped "&amp;lt;" into "&lt;" and
// the next replacement into "<", though the page shows the four characters "&lt;".
QString Unescaped(QString text)
{
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    text.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    return text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

// pdftotext's words of the page with their boxes, in points.
std::vector<Word> WordsOf(const QString& pdf, int page, QString* failure)
{
    QProcess reader;
    // The same number as first and last page limits the output to that page, and the closing "-"
    // sends it to standard output instead of a file beside the PDF.
    reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                               QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                               QString::number(page), pdf, QStringLiteral("-")});
    // A program that could not be started also ends up here, because waitForFinished then returns
    // false; errorString names that cause when standard error has nothing to say. The caller tells
    // failure from a page without words by the text in `failure`, since both return an empty list.
    if (!reader.waitForFinished(120000) || reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0) {
        *failure = QStringLiteral("pdftotext: ") + QString::fromUtf8(reader.readAllStandardError()) + reader.errorString();
        return {};
    }
    // The text part may stop at the first "<" because pdftotext escapes that character inside a
    // word. The numbers are matched without a sign, so a word whose box begins left of or above
    // the page is not listed.
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::vector<Word> words;
    auto it = word.globalMatch(QString::fromUtf8(reader.readAllStandardOutput()));
    while (it.hasNext()) {
        const auto m = it.next();
        words.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                         m.captured(4).toDouble(), Unescaped(m.captured(5))});
    }
    return words;
}

// The glyphs of a LibreOffice PDF's pages, each with its extent on its
// baseline, its type size and the clip it is drawn under, grouped into the
// texts drawn whole ("whole": a ruled cell's glyphs line by line, or a line's
// glyphs outside ruled cells) or set beside their captions ("sizes").
// LibreOffice writes no object streams and simple fonts of one byte a code,
// with their widths and their Unicode text.
const char DrawnTextsScript[] = R"py(
import re, sys, zlib
import openpyxl
from openpyxl.utils import range_boundaries

# A LibreOffice PDF: its objects, each page's content stream, fonts of one
# byte a code with their widths and their Unicode text.
data = b''
offsets = {}

def body(n):
    start = offsets[n]
    text = data[start:data.index(b'endobj', start)]
    return text[:text.index(b'stream')] if b'stream' in text else text

def stream(n):
    head = body(n)
    start = offsets[n] + len(head) + len(b'stream')
    start += 2 if data[start:start + 2] == b'\r\n' else 1
    m = re.search(rb'/Length (\d+)( 0 R)?', head)
    length = int(body(int(m.group(1))).strip()) if m.group(2) else int(m.group(1))
    raw = data[start:start + length]
    return zlib.decompress(raw) if b'FlateDecode' in head else raw

def ref(d, key):
    m = re.search(rb'/' + key + rb'\s*(\d+) 0 R', d)
    return int(m.group(1)) if m else None

def pages():
    root = ref(body([n for n in offsets if b'/Type/Catalog' in body(n)][0]), b'Pages')
    found = []
    def walk(n):
        d = body(n)
        kids = re.search(rb'/Kids\s*\[([^\]]*)\]', d)
        if kids:
            for k in re.findall(rb'(\d+) 0 R', kids.group(1)):
                walk(int(k))
        else:
            found.append(n)
    walk(root)
    return found

class Font:
    def __init__(self, n):
        d = body(n)
        first = int(re.search(rb'/FirstChar (\d+)', d).group(1))
        widths = re.search(rb'/Widths\s*\[([^\]]*)\]', d).group(1).split()
        self.widths = {first + i: float(w) for i, w in enumerate(widths)}
        self.text = {}
        cmap = stream(ref(d, b'ToUnicode')).decode('latin1')
        for block in re.findall(r'beginbfchar(.*?)endbfchar', cmap, re.S):
            for code, text in re.findall(r'<([0-9A-Fa-f]+)>\s*<([0-9A-Fa-f]+)>', block):
                self.text[int(code, 16)] = bytes.fromhex(text).decode('utf-16-be')
        for block in re.findall(r'beginbfrange(.*?)endbfrange', cmap, re.S):
            for low, high, text in re.findall(r'<([0-9A-Fa-f]+)>\s*<([0-9A-Fa-f]+)>\s*<([0-9A-Fa-f]+)>', block):
                for code in range(int(low, 16), int(high, 16) + 1):
                    self.text[code] = chr(int(text, 16) + code - int(low, 16))

# Arrays and dictionaries (of marked content) open and close as operands.
TOKEN = re.compile(rb'\s*(?:(\[|<<)|(\]|>>)|<([0-9A-Fa-f\s]*)>|\(((?:\\.|[^\\)])*)\)|/([^\s/\[\]<>()]+)|([-+]?\d*\.?\d+)|([A-Za-z\'"*]+))', re.S)

def times(a, b):
    return (a[0] * b[0] + a[1] * b[2], a[0] * b[1] + a[1] * b[3], a[2] * b[0] + a[3] * b[2],
            a[2] * b[1] + a[3] * b[3], a[4] * b[0] + a[5] * b[2] + b[4], a[4] * b[1] + a[5] * b[3] + b[5])

def at(m, x, y):
    return m[0] * x + m[2] * y + m[4], m[1] * x + m[3] * y + m[5]

def drawn(n):
    """The glyphs a page draws, each with its extent along its baseline and
    the clip rectangle it is drawn in, and the page's straight rulings."""
    d = body(n)
    resources = body(ref(d, b'Resources'))
    fonts = ref(resources, b'Font')
    fonts = body(fonts) if fonts else re.search(rb'/Font\s*<<(.*?)>>', resources, re.S).group(1)
    fonts = {name.decode(): Font(int(num)) for name, num in re.findall(rb'/(\w+) (\d+) 0 R', fonts)}
    contents = re.search(rb'/Contents\s*(\[[^\]]*\]|\d+ 0 R)', d).group(1)
    content = b''.join(stream(int(k)) for k in re.findall(rb'(\d+) 0 R', contents))
    glyphs, rulings, saved, path, operands = [], [], [], [], []
    clip, ctm, clipping, point = None, (1, 0, 0, 1, 0, 0), False, (0, 0)
    tm = lm = (1, 0, 0, 1, 0, 0)
    font, size, spacing, words, scale, leading = None, 0, 0, 0, 1, 0

    def show(items):
        nonlocal tm
        for item in items:
            if isinstance(item, float):
                tm = times((1, 0, 0, 1, -item / 1000 * size * scale, 0), tm)
                continue
            for code in item:
                text = font.text.get(code, '\ufffd')
                m = times(tm, ctm)
                advance = (font.widths.get(code, 0) / 1000 * size + spacing + (words if code == 32 else 0)) * scale
                tm = times((1, 0, 0, 1, advance, 0), tm)
                x0, y = at(m, 0, 0)
                glyphs.append({'text': text, 'x0': x0, 'x1': at(times(tm, ctm), 0, 0)[0], 'y': y,
                               'size': size * m[3], 'clip': clip})
    pos = 0
    content = content.rstrip()
    while pos < len(content):
        m = TOKEN.match(content, pos)
        if not m:
            raise ValueError('unread content at %d: %r' % (pos, content[pos:pos + 40]))
        pos = m.end()
        if m.group(1):
            operands.append('[')
        elif m.group(2):
            start = len(operands) - 1 - operands[::-1].index('[')
            operands[start:] = [operands[start + 1:]]
        elif m.group(3) is not None:
            operands.append(bytes.fromhex(re.sub(r'\s', '', m.group(3).decode())))
        elif m.group(4) is not None:
            s = re.sub(rb'\\([0-7]{1,3})', lambda k: bytes([int(k.group(1), 8)]), m.group(4))
            operands.append(re.sub(rb'\\(.)', rb'\1', s))
        elif m.group(5):
            operands.append(m.group(5).decode())
        elif m.group(6):
            operands.append(float(m.group(6)))
        else:
            op, o, operands = m.group(7).decode(), operands, []
            if op == 'q':
                saved.append((clip, ctm))
            elif op == 'Q':
                clip, ctm = saved.pop()
            elif op == 'cm':
                ctm = times(tuple(o), ctm)
            elif op == 're':
                (ax, ay), (bx, by) = at(ctm, o[0], o[1]), at(ctm, o[0] + o[2], o[1] + o[3])
                path.append(('re', (min(ax, bx), min(ay, by), max(ax, bx), max(ay, by))))
            elif op == 'm':
                point = at(ctm, *o)
            elif op == 'l':
                path.append(('l', (point, at(ctm, *o))))
                point = path[-1][1][1]
            elif op in ('W', 'W*'):
                clipping = True
            elif op in ('n', 'S', 's', 'f', 'F', 'f*', 'B', 'B*', 'b', 'b*'):
                boxes = [p for kind, p in path if kind == 're']
                if clipping and boxes:
                    r = boxes[0]
                    clip = r if clip is None else (max(r[0], clip[0]), max(r[1], clip[1]),
                                                   min(r[2], clip[2]), min(r[3], clip[3]))
                if op in ('S', 's'):
                    rulings += [p for kind, p in path if kind == 'l']
                clipping, path = False, []
            elif op == 'BT':
                tm = lm = (1, 0, 0, 1, 0, 0)
            elif op == 'Tf':
                font, size = fonts[o[0]], o[1]
            elif op == 'Tc':
                spacing = o[0]
            elif op == 'Tw':
                words = o[0]
            elif op == 'Tz':
                scale = o[0] / 100
            elif op == 'TL':
                leading = o[0]
            elif op in ('Td', 'TD'):
                leading = -o[1] if op == 'TD' else leading
                tm = lm = times((1, 0, 0, 1, o[0], o[1]), lm)
            elif op == 'Tm':
                tm = lm = tuple(o)
            elif op in ('T*', "'"):
                tm = lm = times((1, 0, 0, 1, 0, -leading), lm)
            if op in ('Tj', "'"):
                show([o[-1]])
            elif op == 'TJ':
                show(o[0])
    return glyphs, rulings

SLACK = 0.5

def page_texts(glyphs, rulings):
    """The texts a page shows whole: a ruled cell's glyphs, line by line, or
    a line's glyphs outside ruled cells. A glyph that its clip or its cell's
    border cuts is no part of any."""
    downs = [(a[0], min(a[1], b[1]), max(a[1], b[1])) for a, b in rulings if abs(a[0] - b[0]) < 0.1]
    acrosses = acrosses_of(rulings)
    cells, loose = {}, {}
    for g in glyphs:
        c = g['clip']
        if g['text'].isspace() or c and (g['x0'] < c[0] - SLACK or g['x1'] > c[2] + SLACK):
            continue
        x, y = (g['x0'] + g['x1']) / 2, g['y'] + 0.35 * g['size']
        left = [d for d, y0, y1 in downs if d <= x and y0 <= y <= y1]
        right = [d for d, y0, y1 in downs if d >= x and y0 <= y <= y1]
        top = [a for a, x0, x1 in acrosses if a >= y and x0 <= x <= x1]
        bottom = [a for a, x0, x1 in acrosses if a <= y and x0 <= x <= x1]
        if left and right and top and bottom:
            if g['x0'] >= max(left) - SLACK and g['x1'] <= min(right) + SLACK:
                cells.setdefault((max(left), min(right), min(top), max(bottom)), []).append(g)
        else:
            loose.setdefault(round(g['y']), []).append(g)
    texts = []
    for gs in cells.values():
        gs.sort(key=lambda g: (-round(g['y']), g['x0']))
        texts.append(''.join(g['text'] for g in gs))
    # A line's glyphs further apart than an em and a little are no one text.
    for gs in loose.values():
        gs.sort(key=lambda g: g['x0'])
        texts.append('')
        for i, g in enumerate(gs):
            if i and g['x0'] - gs[i - 1]['x1'] > 1.2 * g['size']:
                texts.append('')
            texts[-1] += g['text']
    return texts

def squeezed(text):
    return re.sub(r'\s', '', text)

def number_marks(glyphs):
    """The lines that draw a row of "#", clipped or not: what a number too
    wide for its cell prints as, since a number never runs on into the next."""
    lines = {}
    for g in glyphs:
        lines.setdefault(round(g['y']), []).append(g)
    marks = []
    for y, gs in lines.items():
        gs.sort(key=lambda g: g['x0'])
        run = 0
        for i, g in enumerate(gs):
            touching = i and gs[i - 1]['text'] == '#' and g['x0'] - gs[i - 1]['x1'] < 0.5 * g['size']
            run = (run + 1 if touching else 1) if g['text'] == '#' else 0
            if run == 3:
                marks.append(''.join(h['text'] for h in gs))
    return marks

def whole_failures(shown, glyphs, rulings):
    texts = page_texts(glyphs, rulings)
    # A text shows whole when the page draws it whole as often as the
    # sheet holds it, inside longer texts too (a caption in a title).
    for text in sorted(set(shown)):
        want = sum(s.count(text) for s in shown)
        have = sum(t.count(text) for t in texts)
        if have < want:
            yield '%s drawn whole %d of %d times' % (text, have, want)
    for line in number_marks(glyphs):
        yield '%s: a number too wide for its cell' % line

def runs_of(spelling, text):
    """The runs of glyphs that spell `text` in the order the page draws its
    glyphs: a cell's text is drawn in one piece."""
    inked, spelled, owner = spelling
    runs, start = [], spelled.find(text)
    while start >= 0:
        runs.append(inked[owner[start]:owner[start + len(text) - 1] + 1])
        start = spelled.find(text, start + 1)
    return runs

def spelling_of(glyphs):
    """The page's inked glyphs, the text they spell and the glyph that draws
    each character of it: what runs_of looks a text up in."""
    inked = [g for g in glyphs if not g['text'].isspace()]
    spelled, owner = '', []
    for i, g in enumerate(inked):
        spelled += g['text']
        owner += [i] * len(g['text'])
    return inked, spelled, owner

def acrosses_of(rulings):
    """The page's rulings across it: each one's height and its two ends."""
    return [(a[1], min(a[0], b[0]), max(a[0], b[0])) for a, b in rulings if abs(a[1] - b[1]) < 0.1]

def row_height(acrosses, x, top, bottom):
    """The height of the ruled row that holds at x what is drawn between
    `bottom` and `top`; None outside a ruled row."""
    above = [a for a, x0, x1 in acrosses if a >= top and x0 <= x <= x1]
    below = [a for a, x0, x1 in acrosses if a <= bottom and x0 <= x <= x1]
    return min(above) - max(below) if above and below else None

def size_failures(rows, glyphs):
    """Each value beside its caption, the next filled cell of a row that a
    caption begins, that the page draws in smaller type than the caption (a
    value shrunk into its box), where the sheet gives both one size."""
    spelling = spelling_of(glyphs)
    for cells in rows:
        if len(cells) < 2 or not all(isinstance(c.value, str) for c in cells[:2]):
            continue
        caption, value = squeezed(cells[0].value), squeezed(cells[1].value)
        if cells[0].font.sz != cells[1].font.sz:
            continue
        worst = None
        for before in runs_of(spelling, caption):
            size = before[0]['size']
            for after in runs_of(spelling, value):
                if abs(after[0]['y'] - before[0]['y']) < 0.6 * size and after[0]['x0'] > before[-1]['x1'] - SLACK:
                    share = min(g['size'] for g in after) / size
                    worst = share if worst is None else min(worst, share)
        if worst is not None and worst < SIZE_SHARE:
            yield '%s drawn at %.2f of the type size of its caption %s' % (value, worst, caption)

# A value drawn at less than this share of its caption's type size has been
# shrunk to fit its box.
SIZE_SHARE = 0.95

# LibreOffice draws a type size fitted to a page's scale as much as 0.06
# point smaller than the scale makes it.
SIZE_ROUNDING = 0.1

def share_failures(rows, glyphs, texts, share, given):
    """Each of `texts` in the print area that the page draws in type smaller
    than `share` of its caption's: the text `given`, or else the first
    column's text in its row, or in the nearest row above that has one."""
    spelling = spelling_of(glyphs)
    first = min((c.column for cells in rows for c in cells), default=0)
    caption = given or None
    for cells in rows:
        if not given and cells and cells[0].column == first and isinstance(cells[0].value, str):
            caption = squeezed(cells[0].value)
        for c in cells:
            text = squeezed(c.value) if isinstance(c.value, str) else None
            if text not in texts or not caption:
                continue
            heads = runs_of(spelling, caption)
            if not heads:
                yield 'the caption %s of %s is not drawn' % (caption, text)
                continue
            for run in runs_of(spelling, text):
                smallest = min(g['size'] for g in run)
                if smallest < share * heads[0][0]['size'] - SIZE_ROUNDING:
                    yield '%s drawn at %.2f of the type size of its caption %s' % (
                        text, smallest / heads[0][0]['size'], caption)

def row_failures(rows, glyphs, rulings, texts):
    """Each of `texts` in the print area that the page draws in a ruled row
    of another height than the page's most common one."""
    spelling = spelling_of(glyphs)
    acrosses = acrosses_of(rulings)
    levels = sorted({round(y, 1) for y, _, _ in acrosses})
    heights = [round(high - low, 1) for low, high in zip(levels, levels[1:])]
    if not heights:
        yield 'no ruled rows'
        return
    common = max(set(heights), key=heights.count)
    held = {squeezed(c.value) for cells in rows for c in cells if isinstance(c.value, str)}
    for text in sorted(held & texts):
        for run in runs_of(spelling, text):
            g = run[0]
            y = g['y'] + 0.35 * g['size']
            height = row_height(acrosses, (g['x0'] + g['x1']) / 2, y, y)
            if height is None:
                yield '%s drawn outside a ruled row' % text
            elif abs(height - common) > 0.2:
                yield '%s drawn in a row %.1f points tall, the page\'s rows %.1f' % (text, height, common)

def fill_failures(rows, glyphs, rulings, texts):
    """Each of `texts` in the print area that the page draws on another count
    of lines than its ruled row holds: the row's height over the text's line
    pitch, the distance of its baselines, or for a line alone its type size,
    the least a line takes. A row that holds a line more shows a blank one."""
    spelling = spelling_of(glyphs)
    acrosses = acrosses_of(rulings)
    held = {squeezed(c.value) for cells in rows for c in cells if isinstance(c.value, str)}
    for text in sorted(held & texts):
        for run in runs_of(spelling, text):
            size = max(g['size'] for g in run)
            baselines = []
            for y in sorted((g['y'] for g in run), reverse=True):
                if not baselines or baselines[-1] - y > 0.5 * size:
                    baselines.append(y)
            pitch = (baselines[0] - baselines[-1]) / (len(baselines) - 1) if len(baselines) > 1 else size
            g = run[0]
            height = row_height(acrosses, (g['x0'] + g['x1']) / 2, baselines[0] + 0.35 * size, baselines[-1])
            if height is None:
                yield '%s drawn outside a ruled row' % text
                continue
            holds = int(height / pitch + 1e-6)
            if holds != len(baselines):
                yield '%s drawn on %d lines in a row %.1f points tall that holds %d' % (
                    text, len(baselines), height, holds)

mode = sys.argv[1]
start = 2
if mode == 'share':
    share, texts, given = float(sys.argv[2]), {squeezed(t) for t in sys.argv[3].split('\n') if t}, squeezed(sys.argv[4])
    start = 5
elif mode in ('rows', 'fill'):
    texts, start = {squeezed(t) for t in sys.argv[2].split('\n') if t}, 3
for book, pdf in zip(sys.argv[start::2], sys.argv[start + 1::2]):
    data = open(pdf, 'rb').read()
    offsets = {int(m.group(1)): m.end() for m in re.finditer(rb'(\d+) 0 obj', data)}
    wb = openpyxl.load_workbook(book)
    found = pages()
    if len(found) != len(wb.worksheets):
        print('%s\t\t%d pages for %d sheets' % (book, len(found), len(wb.worksheets)))
        continue
    for ws, page in zip(wb.worksheets, found):
        area = ws.print_area
        area = area.split(',') if isinstance(area, str) else area
        low_col, low_row, high_col, high_row = range_boundaries(area[0].split('!')[-1].replace('$', '')) if area \
            else (1, 1, ws.max_column, ws.max_row)
        # The filled cells of each row of the print area, left to right.
        rows = [[c for c in row if c.value is not None and not ws.column_dimensions[c.column_letter].hidden
                 and (not isinstance(c.value, str) or squeezed(c.value))]
                for row in ws.iter_rows(min_row=low_row, max_row=high_row, min_col=low_col, max_col=high_col)]
        shown = [squeezed(c.value) for cells in rows for c in cells if isinstance(c.value, str)]
        glyphs, rulings = drawn(page)
        if mode == 'whole':
            failures = whole_failures(shown, glyphs, rulings)
        elif mode == 'sizes':
            failures = size_failures(rows, glyphs)
        elif mode == 'rows':
            failures = row_failures(rows, glyphs, rulings, texts)
        elif mode == 'fill':
            failures = fill_failures(rows, glyphs, rulings, texts)
        else:
            failures = share_failures(rows, glyphs, texts, share, given)
        for failure in failures:
            print('%s\t%s\t%s' % (book, ws.title, failure))
)py";

// Runs the check `mode` of DrawnTextsScript, with the arguments it takes,
// over the workbooks' PDFs in `folder` and adds a test failure for each line
// it prints.
void ExpectDrawn(const char* mode, const QStringList& workbooks, const QString& folder, const QStringList& options = {})
{
    // The script takes its mode first, then that mode's own options, then the files. It counts on
    // the number of options: none for "whole" and "sizes", three for "share", one for "rows" and
    // "fill". A mode that gains an option needs the script's `start` moved as well, or the pairs
    // after it are read out of step.
    QStringList arguments = QStringList{QString::fromLatin1(mode)} + options;
    // Workbook and PDF alternate, as the script takes every second argument for each of the two
    // lists. In each pair it matches the n-th worksheet with the n-th page, so a sheet that
    // spreads over two pages is reported as a wrong page count and its workbook is not looked at
    // further.
    for (const QString& workbook : workbooks)
        arguments << workbook << PdfOf(workbook, folder);
    const IndependentReaders::PythonRun run =
        IndependentReaders::RunPython(QString::fromLatin1(DrawnTextsScript), arguments, 300000);
    // Without this stop, a script that broke down before printing anything would look like one
    // that found nothing wrong. The assertion leaves this function only; the calling test goes on.
    ASSERT_TRUE(run.ok) << run.failure.toStdString();
    for (const QString& line : QString::fromUtf8(run.output).split(u'\n', Qt::SkipEmptyParts)) {
        // The parts are workbook, sheet and message. Empty parts are kept here, unlike in the
        // split into lines, because a wrong page count is printed with an empty sheet name and its
        // message must still be the third part.
        const QStringList parts = line.split(u'\t');
        // value() gives an empty string for a part that is not there, so a line of another shape
        // is still reported instead of reading past the end of the list.
        ADD_FAILURE() << QFileInfo(parts.value(0)).fileName().toStdString() << " " << parts.value(1).toStdString()
                      << ": " << parts.value(2).toStdString();
    }
}

} // namespace

bool HasCalc()
{
    // Looks on the search path for the same program name that PrintToPdf starts, so a test can ask
    // here first. The PDF tools and the Python modules that the checks use are not covered by the
    // answer.
    return !QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty();
}

// Only the last suffix is replaced: "site.v2.xlsx" becomes "site.v2.pdf" in the folder. The
// workbook's own folder plays no part, so workbooks printed into one folder need different base
// names, or they would share one PDF.
QString PdfOf(const QString& workbook, const QString& folder)
{
    return QDir(folder).filePath(QFileInfo(workbook).completeBaseName() + QStringLiteral(".pdf"));
}

// Returns an empty string when every workbook has its PDF, and otherwise a text that says what
// went wrong. All workbooks go through one soffice run, so they share its time limit of 300
// seconds.
QString PrintToPdf(const QStringList& workbooks, const QString& folder)
{
    // A profile of its own keeps this run apart from a LibreOffice that is already open, which
    // would otherwise take the request over under the shared profile. Declared before the process,
    // the folder is removed only after the process object is gone, so soffice does not lose it
    // while running.
    QTemporaryDir profile;
    if (!profile.isValid())
        return QStringLiteral("no folder for LibreOffice's profile");
    QProcess calc;
    // Standard output and standard error come back as one text, so the failure messages below can
    // quote both with a single readAll.
    calc.setProcessChannelMode(QProcess::MergedChannels);
    // The profile has to be given as a file URL, not as a plain path. The workbooks come last,
    // after the output folder that belongs to --outdir.
    calc.start(QStringLiteral("soffice"),
               QStringList{QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile.path()).toString(),
                           QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--convert-to"),
                           QStringLiteral("pdf"), QStringLiteral("--outdir"), folder} +
                   workbooks);
    if (!calc.waitForFinished(300000) || calc.exitStatus() != QProcess::NormalExit || calc.exitCode() != 0) {
        // Needed for the time limit, where soffice is still running; a process that has already
        // ended or never started is not affected. The short wait lets it go before its profile
        // folder is deleted.
        calc.kill();
        calc.waitForFinished(10000);
        return QStringLiteral("soffice: ") + calc.errorString() + u' ' + QString::fromUtf8(calc.readAll());
    }
    // An exit code of 0 does not show that each workbook was converted, so the PDFs are looked for
    // one by one. The message names all that are missing, not just the first.
    QStringList missing;
    for (const QString& workbook : workbooks)
        if (!QFileInfo::exists(PdfOf(workbook, folder)))
            missing << QFileInfo(workbook).fileName();
    if (missing.isEmpty())
        return {};
    return QStringLiteral("soffice wrote no PDF of ") + missing.join(QStringLiteral(", ")) + u' ' +
           QString::fromUtf8(calc.readAll());
}

// A PDF that cannot be read counts as -1 and not as 0, so it differs from any real page count and
// fails a comparison with one.
int PageCount(const QString& pdf)
{
    const IndependentReaders::PdfSummary read = IndependentReaders::ReadPdf(pdf);
    return read.failure.isEmpty() ? int(read.pageSizes.size()) : -1;
}

void ExpectPagesPrinted(const QStringList& workbooks, const QList<int>& pages, const QString& folder)
{
    // `pages` is read at the index of each workbook below, so a shorter list would be read past
    // its end.
    ASSERT_EQ(workbooks.size(), pages.size());
    const QString failure = PrintToPdf(workbooks, folder);
    // Without PDFs the counts would all be -1 and hide the real cause, so a failed print ends the
    // check here with soffice's message. The counts themselves are not fatal: each workbook that
    // differs is reported.
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    for (qsizetype i = 0; i < workbooks.size(); ++i)
        EXPECT_EQ(PageCount(PdfOf(workbooks[i], folder)), pages[i]) << QFileInfo(workbooks[i]).fileName().toStdString();
}

// The 13-character word is repeated until it is long enough and then cut to the exact length. For
// 20, two rounds make 26 characters and the cut leaves the word and its first 7 characters again.
// Zero gives an empty name. Each character is one QChar, so the cut cannot split one.
QString LongName(int characters)
{
    static const QString word = QStringLiteral("北第二地区地すべり観測現場");
    QString name;
    while (name.size() < characters)
        name += word;
    return name.left(characters);
}

// Texts are compared without white space, and each has to appear whole on the page as often as the
// sheet's print area holds it: a caption in three cells but found twice fails. Glyphs cut by their
// clip or cell border are left out of the count. Number cells are not looked up; they fail only
// through a row of three or more "#".
void ExpectTextsDrawnWhole(const QStringList& workbooks, const QString& folder)
{
    ExpectDrawn("whole", workbooks, folder);
}

void ExpectValuesDrawnAtCaptionSize(const QStringList& workbooks, const QString& folder)
{
    ExpectDrawn("sizes", workbooks, folder);
}

// An empty `caption` means the text in the first filled column of the same row, or of the nearest
// row above that has one. With a share of 0.8 and a caption drawn at 10 points, the smallest type
// accepted is 0.8 * 10 - 0.1 = 7.9 points. A caption that is not drawn is a failure too.
void ExpectTextsDrawnAtCaptionShare(const QStringList& workbooks, const QString& folder, const QStringList& texts,
                                    double share, const QString& caption)
{
    // The texts travel as one argument with a line break between them. A text whose cell holds a
    // line break must be passed without it, or it would arrive as two; white space is dropped on
    // both sides, so it still matches. QString::number writes a decimal point whatever the locale,
    // as Python's float needs.
    ExpectDrawn("share", workbooks, folder, {QString::number(share), texts.join(u'\n'), caption});
}

// The common height is the most frequent distance between neighbouring rulings across the page. If
// that is 15.0 points, a text in a row of 15.1 passes and one in a row of 30.0 fails, the
// tolerance being 0.2. A page without two such rulings fails, as does a text drawn outside a ruled
// row. A text that no cell of the print area holds adds no failure.
void ExpectTextsDrawnInCommonRows(const QStringList& workbooks, const QString& folder, const QStringList& texts)
{
    ExpectDrawn("rows", workbooks, folder, {texts.join(u'\n')});
}

void ExpectTextsFillTheirRows(const QStringList& workbooks, const QString& folder, const QStringList& texts)
{
    ExpectDrawn("fill", workbooks, folder, {texts.join(u'\n')});
}

// Gives the cells of one table row from left to right, each without white space. Rulings come from
// the rendered picture and words from pdftotext, and the two meet in points. When a step fails, it
// adds a test failure and returns an empty list.
QStringList FirstRowCellTexts(const QString& pdf, int page)
{
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("page.png"));
    // At 72 * 2 = 144 dots an inch, one point is exactly two pixels, which is what the divisions
    // by PixelsPerPoint below rely on.
    if (!IndependentReaders::RenderPdfPage(pdf, page, png, 72 * PixelsPerPoint)) {
        ADD_FAILURE() << "pdftoppm rendered no page " << page << " of " << pdf.toStdString();
        return {};
    }
    // One byte a pixel is what LongestInkRun and the column count below read from the scan lines.
    // The picture is loaded whole here, so the temporary file is not needed again.
    const QImage image = QImage(png).convertToFormat(QImage::Format_Grayscale8);
    // The rulings across the table: pixel rows whose ink runs nearly as wide as the widest.
    std::vector<Span> runs;
    // Found in a first pass over all rows, because what counts as a ruling depends on the widest
    // run of the page. The runs are kept by row number for the second pass.
    int widest = 0;
    for (int y = 0; y < image.height(); ++y) {
        runs.push_back(LongestInkRun(image, y));
        widest = std::max(widest, runs.back().Length());
    }
    // With a widest run of 1000 pixels, a row needs a run of 900. On a blank page the widest is 0,
    // and without the test for that every row would reach the limit and count as a ruling.
    std::vector<int> across;
    for (int y = 0; y < image.height(); ++y)
        if (widest > 0 && runs[size_t(y)].Length() >= widest * 9 / 10)
            across.push_back(y);
    // A ruling several pixel rows thick becomes one span here, so its own rows are not taken for
    // the edges of separate table rows.
    const std::vector<Span> rulings = Grouped(across);
    // The first row between two rulings whose cells' borders (pixel columns
    // inked down nearly the whole row) divide it into more than a header
    // row's caption and value.
    Span band;
    // Four borders enclose three cells, the least that tells a table row from a caption with its
    // value. After the loop, `borders` and `band` both belong to the last row tried, which is the
    // row wanted if there are four or more.
    std::vector<Span> borders;
    // Written as r + 1 < size so that a page without rulings skips the loop; size() - 1 would wrap
    // round to a huge number.
    for (size_t r = 0; r + 1 < rulings.size() && borders.size() < 4; ++r) {
        // The pixel rows strictly between two rulings: rulings at 100 to 101 and 140 to 141 leave
        // the band 102 to 139, 38 rows.
        band = {rulings[r].last + 1, rulings[r + 1].first - 1};
        // The upper ruling's run sets how far left and right borders are looked for, so ink beside
        // the table is not taken for a border.
        const Span table = runs[size_t(rulings[r].first)];
        std::vector<int> down;
        for (int x = table.first; x <= table.last && band.Length() > 0; ++x) {
            int ink = 0;
            for (int y = band.first; y <= band.last; ++y)
                ink += image.constScanLine(y)[x] < InkGray;
            // In a band of 38 rows a column needs ink in 34 of them. The strokes of a character
            // seldom reach that far, and a border with a small gap still does.
            if (ink >= band.Length() * 9 / 10)
                down.push_back(x);
        }
        // Replaced on each turn, so borders found in an earlier row do not add up with those of
        // this one.
        borders = Grouped(down);
    }
    if (borders.size() < 4) {
        ADD_FAILURE() << "page " << page << " of " << pdf.toStdString() << " shows no ruled table row";
        return {};
    }
    // WordsOf writes here only when it fails, so the text must start empty. A page with no words
    // is no failure and gives empty cells.
    QString failure;
    const std::vector<Word> words = WordsOf(pdf, page, &failure);
    if (!failure.isEmpty()) {
        ADD_FAILURE() << failure.toStdString();
        return {};
    }
    QStringList texts;
    for (size_t i = 0; i + 1 < borders.size(); ++i) {
        // The inside of the cell, from the pixel after one border to the pixel before the next, in
        // points: borders at 100 to 101 and 200 to 201 give 51.0 to 99.5.
        const double left = double(borders[i].last + 1) / PixelsPerPoint;
        const double right = double(borders[i + 1].first - 1) / PixelsPerPoint;
        const double top = double(band.first) / PixelsPerPoint;
        const double bottom = double(band.last) / PixelsPerPoint;
        // These point into `words`, which must not change or go away while the cells are being
        // read.
        std::vector<const Word*> inside;
        for (const Word& w : words) {
            // The centre decides, so a word whose box reaches over a border goes whole to one cell
            // and never to two. Words above or below the band drop out in the same way.
            const double x = (w.xMin + w.xMax) / 2;
            const double y = (w.yMin + w.yMax) / 2;
            if (x > left && x < right && y > top && y < bottom)
                inside.push_back(&w);
        }
        // Lines from the top, each left to right: a word more than a few
        // points below the first of its line starts the next.
        std::sort(inside.begin(), inside.end(), [](const Word* a, const Word* b) { return a->yMin < b->yMin; });
        std::vector<std::vector<const Word*>> lines;
        for (const Word* w : inside) {
            // Measured from the first word of the line, not the previous one, so small steps
            // cannot add up and pull two lines together. With tops at 50.0, 51.5 and 62.0, the
            // second stays (up to 53.0) and the third starts a line. Each new line gets its word
            // at once, so front() has one to read.
            if (lines.empty() || w->yMin > lines.back().front()->yMin + 3)
                lines.emplace_back();
            lines.back().push_back(w);
        }
        QString text;
        for (std::vector<const Word*>& line : lines) {
            // The sort by height leaves the words of one line in no useful order across, as their
            // tops can differ slightly, so each line is put in order before its words are joined.
            std::sort(line.begin(), line.end(), [](const Word* a, const Word* b) { return a->xMin < b->xMin; });
            for (const Word* w : line)
                text += w->text;
        }
        // An empty cell adds an empty string, so the list has one entry for each cell and its
        // positions match the columns. Expected texts have to be given without spaces.
        texts << text.remove(QRegularExpression(QStringLiteral("\\s")));
    }
    return texts;
}

} // namespace SpreadsheetPrint
