#!/usr/bin/python3
"""Makes the workbooks that the workbook writer's tests and benchmark read.

    make-test-workbooks.py FOLDER

writes into FOLDER:
  template.xlsx     pages with marked cells, formats, merges, widths, heights
                    and print set-up ("1stPage", "OtherPage", "Dup", "Dollar",
                    "Plain", "Far")
  calcsheet.xlsx    a calculation sheet: "1stPage" of 21 rows and "OtherPage"
                    of 30 rows, about 15 keys and column tables
  charted.xlsx      a sheet "view" with a scatter chart of formulas over the
                    sheet "data", protected without a password
  bad-chartmissing.xlsx  the same with the chart part taken out
  bad-*.xlsx        damaged templates: truncated, garbage, no styles, deep
                    nesting, an entry that claims 4 GB, a zip bomb, bad string index,
                    bad cell reference
  hostile-*.xlsx    small calculation sheets that would cost far more than their
                    size: one worksheet part named by 4,000 sheets, a page of
                    1,048,576 empty rows, a page of a million merged ranges,
                    one drawing named by a thousand sheets
"""
import io
import os
import struct
import sys
import zipfile

from openpyxl import Workbook
from openpyxl.styles import Alignment, Border, Font, PatternFill, Side
from openpyxl.worksheet.header_footer import HeaderFooter

thin = Side(style="thin")
box = Border(left=thin, right=thin, top=thin, bottom=thin)


def page_setup(ws, area):
    ws.page_setup.paperSize = 9
    ws.page_setup.orientation = "landscape"
    ws.page_setup.fitToWidth = 1
    ws.page_setup.fitToHeight = 0
    ws.sheet_properties.pageSetUpPr.fitToPage = True
    ws.page_margins.left = 0.5
    ws.page_margins.right = 0.4
    ws.page_margins.top = 0.9
    ws.page_margins.bottom = 0.8
    ws.print_area = area
    ws.oddHeader.left.text = "左"
    ws.oddHeader.center.text = "中央"


def template(path):
    wb = Workbook()
    first = wb.active
    first.title = "1stPage"
    first["A1"] = "計算書"
    first["A1"].font = Font(name="ＭＳ 明朝", size=14, bold=True)
    first["A1"].alignment = Alignment(horizontal="center")
    first.merge_cells("A1:F1")
    first["B2"] = "#strGenba#"
    first["B2"].font = Font(color="FF0000FF")
    first["B2"].border = box
    first["B2"].fill = PatternFill("solid", fgColor="FFFFFF00")
    first["E2"] = "固定テキスト"
    first["C3"] = "a#b#c"
    first["C4"] = "#x# and #y#"
    first["D5"] = "#strKikan#"
    first["D5"].number_format = "0.00"
    first["C10"] = "#tbl#"
    first["F10"] = "#ctbl#"
    first["F10"].font = Font(color="FFFF0000")
    for i, col in enumerate("ABCDE"):
        first[f"{col}20"] = f"#n{i + 1}#"
    first["A22"] = "#note#"
    first.column_dimensions["A"].width = 12
    first.column_dimensions["B"].width = 20.5
    first.row_dimensions[1].height = 30
    first.row_dimensions[3].height = 18.75
    page_setup(first, "A1:F30")

    other = wb.create_sheet("OtherPage")
    other["A1"] = "続き"
    other["A1"].font = Font(size=12, italic=True)
    other["B2"] = "#page#"
    other["B2"].border = box
    other.merge_cells("B4:C5")
    other.column_dimensions["B"].width = 15
    page_setup(other, "A1:D20")

    dup = wb.create_sheet("Dup")
    dup["A1"] = "#Key#"
    dup["A2"] = "#KEY#"

    dollar = wb.create_sheet("Dollar")
    dollar["A1"] = "$x$"
    dollar["B2"] = "#y#"

    wb.create_sheet("Plain")["A1"] = "マークなし"

    far = wb.create_sheet("Far")
    far.cell(row=40000, column=2, value="#far#")
    wb.save(path)


def calcsheet(path):
    wb = Workbook()
    keys = ["strGenba", "strKoban", "strKikan", "strBiko", "strBlock", "strLine", "strIchi", "strHyoko",
            "strKijun", "strSokutei", "strPage"]

    def header(ws):
        ws["A1"] = "孔内傾斜計計算書"
        ws["A1"].font = Font(name="ＭＳ 明朝", size=14, bold=True)
        ws.merge_cells("A1:J1")
        for i, key in enumerate(keys):
            cell = ws.cell(row=2 + i // 4, column=1 + (i % 4) * 2, value=f"#{key}#")
            cell.border = box
        for c in range(1, 11):
            ws.column_dimensions[chr(64 + c)].width = 9.5

    first = wb.active
    first.title = "1stPage"
    header(first)
    for i, key in enumerate(["tblDepth", "tblX", "tblY", "tblSum"]):
        first.cell(row=6, column=1 + i * 2, value=f"#{key}#")
    for r in range(6, 22):
        for c in range(1, 11):
            first.cell(row=r, column=c).border = box
    page_setup(first, "A1:J21")

    other = wb.create_sheet("OtherPage")
    header(other)
    for i, key in enumerate(["tblDepth", "tblX", "tblY", "tblSum"]):
        other.cell(row=6, column=1 + i * 2, value=f"#{key}#")
    for r in range(6, 31):
        for c in range(1, 11):
            other.cell(row=r, column=c).border = box
    page_setup(other, "A1:J30")
    wb.save(path)


def rewrite(source, target, change):
    """Copies a package entry by entry; change(name, data) gives new data or None to drop it."""
    with zipfile.ZipFile(source) as zin, zipfile.ZipFile(target, "w", zipfile.ZIP_DEFLATED) as zout:
        for item in zin.infolist():
            data = change(item.filename, zin.read(item.filename))
            if data is not None:
                zout.writestr(item.filename, data)


def claim_four_gigabytes(source, target):
    """The sheet entry's central directory record claims an uncompressed size of 4 GB."""
    data = bytearray(open(source, "rb").read())
    pos = 0
    while True:
        pos = data.find(b"PK\x01\x02", pos)
        if pos < 0:
            break
        name_len = struct.unpack_from("<H", data, pos + 28)[0]
        name = bytes(data[pos + 46:pos + 46 + name_len])
        if name.endswith(b"sheet1.xml"):
            struct.pack_into("<I", data, pos + 24, 0xFFFFFFF0)
        pos += 4
    open(target, "wb").write(bytes(data))


def bad(folder, good):
    raw = open(good, "rb").read()
    open(os.path.join(folder, "bad-truncated.xlsx"), "wb").write(raw[: len(raw) // 2])
    open(os.path.join(folder, "bad-garbage.xlsx"), "wb").write(bytes((i * 7919) % 251 for i in range(20000)))
    open(os.path.join(folder, "bad-signature.xlsx"), "wb").write(b"GIF89a" + raw[6:])
    rewrite(good, os.path.join(folder, "bad-nostyles.xlsx"),
            lambda n, d: None if n == "xl/styles.xml" else d)
    deep = b"<a>" * 100000 + b"</a>" * 100000
    rewrite(good, os.path.join(folder, "bad-deep.xlsx"),
            lambda n, d: d.replace(b"<sheetData>", b"<sheetData><row r=\"1\">" + deep + b"</row>", 1)
            if n.endswith("sheet1.xml") else d)
    rewrite(good, os.path.join(folder, "bad-stringindex.xlsx"),
            lambda n, d: d.replace(b't="inlineStr"><is><t>#strGenba#</t></is>', b't="s"><v>99999</v>', 1)
            if n.endswith("sheet1.xml") else d)
    rewrite(good, os.path.join(folder, "bad-cellref.xlsx"),
            lambda n, d: d.replace(b'r="B2"', b'r="ZZZZ2"', 1) if n.endswith("sheet1.xml") else d)
    claim_four_gigabytes(good, os.path.join(folder, "bad-4gb.xlsx"))
    # 70 MB of blanks inside the sheet: a small file that unpacks beyond any template.
    rewrite(good, os.path.join(folder, "bad-bomb.xlsx"),
            lambda n, d: d.replace(b"<sheetData>", b"<sheetData>" + b" " * 70000000, 1)
            if n.endswith("sheet1.xml") else d)


def hostile(folder, calc):
    def shared(n, d):
        # Every sheet names the first page's part, which is made bulky with bordered cells.
        if n == "xl/workbook.xml":
            names = ["1stPage", "OtherPage"] + ["s%d" % i for i in range(3, 4001)]
            sheets = "".join('<sheet name="%s" sheetId="%d" r:id="rId1"/>' % (name, i + 1)
                             for i, name in enumerate(names))
            head, rest = d.split(b"<sheets>", 1)
            head = head.replace(b"<workbook ", b'<workbook xmlns:r="http://schemas.openxmlformats.org/'
                                b'officeDocument/2006/relationships" ', 1)
            return head + b"<sheets>" + sheets.encode() + rest[rest.index(b"</sheets>"):]
        if n.endswith("sheet1.xml"):
            rows = "".join('<row r="%d">%s</row>' % (r, "".join('<c r="%s%d" s="2"/>' % (c, r) for c in "ABCDEFGHIJ"))
                           for r in range(22, 292))
            return d.replace(b"</sheetData>", rows.encode() + b"</sheetData>", 1)
        return d
    rewrite(calc, os.path.join(folder, "hostile-sharedpart.xlsx"), shared)

    def empty_rows(n, d):
        if not n.endswith("sheet2.xml"):
            return d
        # Numbered now and then, so that the part packs small but not past what a bomb check allows.
        rows = "".join('<row r="%d"/>' % r if r % 1024 == 0 else "<row/>" for r in range(31, 1048577))
        return d.replace(b"</sheetData>", rows.encode() + b"</sheetData>", 1)
    rewrite(calc, os.path.join(folder, "hostile-emptyrows.xlsx"), empty_rows)

    def merges(n, d):
        if not n.endswith("sheet2.xml"):
            return d
        ranges = "".join('<mergeCell ref="A%d:B%d"/>' % (r, r) if r % 1024 == 0 else '<mergeCell ref="C3:D3"/>'
                         for r in range(31, 1000031))
        return d.replace(b'<mergeCells count="1"><mergeCell ref="A1:J1"/></mergeCells>',
                         b'<mergeCells count="1000001"><mergeCell ref="A1:J1"/>' + ranges.encode() +
                         b"</mergeCells>", 1)
    rewrite(calc, os.path.join(folder, "hostile-merges.xlsx"), merges)

    # 998 small sheets beside the two pages, each of its own part but all
    # naming one drawing that reaches 510 parts.
    rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
    relationships = '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">%s</Relationships>'
    extra = range(3, 1001)

    def drawn(n, d):
        if n == "xl/workbook.xml":
            sheets = "".join('<sheet name="d%d" sheetId="%d" r:id="rId%d"/>' % (i, i, 100 + i) for i in extra)
            d = d.replace(b"<workbook ", ('<workbook xmlns:r="%s" ' % rel).encode(), 1)
            return d.replace(b"</sheets>", sheets.encode() + b"</sheets>", 1)
        if n == "xl/_rels/workbook.xml.rels":
            more = "".join('<Relationship Id="rId%d" Type="%s/worksheet" Target="/xl/worksheets/d%d.xml"/>'
                           % (100 + i, rel, i) for i in extra)
            return d.replace(b"</Relationships>", more.encode() + b"</Relationships>", 1)
        return d
    target = os.path.join(folder, "hostile-shareddrawing.xlsx")
    rewrite(calc, target, drawn)
    with zipfile.ZipFile(target, "a", zipfile.ZIP_DEFLATED) as z:
        for i in extra:
            z.writestr("xl/worksheets/d%d.xml" % i,
                       '<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="%s">'
                       '<sheetData/><drawing r:id="rId1"/></worksheet>' % rel)
            z.writestr("xl/worksheets/_rels/d%d.xml.rels" % i, relationships %
                       ('<Relationship Id="rId1" Type="%s/drawing" Target="/xl/drawings/drawing1.xml"/>' % rel))
        z.writestr("xl/drawings/drawing1.xml", "<wsDr/>")
        z.writestr("xl/drawings/_rels/drawing1.xml.rels", relationships % "".join(
            '<Relationship Id="rId%d" Type="%s/image" Target="../media/m%d.bin"/>' % (m, rel, m)
            for m in range(1, 511)))
        for m in range(1, 511):
            z.writestr("xl/media/m%d.bin" % m, "m")


def own_text(folder, good):
    # Marks kept as a cell's own text (as a formula's result is) and in runs, some escaped.
    def change(n, d):
        if not n.endswith("sheet1.xml"):
            return d
        d = d.replace(b't="inlineStr"><is><t>#n3#</t></is>', b't="str"><v>_x0023_n3_x0023_</v>', 1)
        d = d.replace(b't="inlineStr"><is><t>#n4#</t></is>', b't="str"><v>#n4#</v>', 1)
        return d.replace(b'<t>#n5#</t>', b'<r><t>_x0023_n</t></r><r><t>5_x0023_</t></r>', 1)
    rewrite(good, os.path.join(folder, "own-text.xlsx"), change)


def charted(path):
    from openpyxl.chart import Reference, ScatterChart, Series
    wb = Workbook()
    data = wb.active
    data.title = "data"
    for r in range(1, 11):
        data.cell(row=r, column=1, value=r)
    view = wb.create_sheet("view")
    for r in range(1, 11):
        view.cell(row=r, column=1, value="=data!A%d*2" % r)
    view["C1"] = "=SUM(A1:A10)"
    chart = ScatterChart()
    chart.series.append(Series(Reference(view, min_col=1, min_row=1, max_row=10),
                               Reference(data, min_col=1, min_row=1, max_row=10), title="double"))
    view.add_chart(chart, "E2")
    view.protection.sheet = True
    wb.save(path)


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    good = os.path.join(folder, "template.xlsx")
    template(good)
    calc = os.path.join(folder, "calcsheet.xlsx")
    calcsheet(calc)
    bad(folder, good)
    hostile(folder, calc)
    own_text(folder, good)
    charts = os.path.join(folder, "charted.xlsx")
    charted(charts)
    rewrite(charts, os.path.join(folder, "bad-chartmissing.xlsx"),
            lambda n, d: None if n.startswith("xl/charts/") else d)


if __name__ == "__main__":
    main()
