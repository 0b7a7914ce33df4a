"""The plan view's road, as a user walks it.

Tervix7 makes a site with two extensometers placed in drawing coordinates and
a plan view of both, and opens the plan from its site tree. The map viewer
beside it takes the request (Request.xml is gone once it shows), lists both
instruments in its layer pane; one is hidden there, the plan applied and the
viewer closed. Tervix7 then holds the site as changed, and a second opening
shows the hidden instrument still hidden. A graph sheet made once the viewer
has closed opens under its name, its paper whole in the middle of its window.

Run through the desktop driver: run.sh plan_view_road.py BIN/Tervix7
Screenshots go to $QTDRIVE_OUT.
"""

import os
import shutil
import signal
import subprocess
import sys
import time

import qtdrive as qd
from qtdrive import check
from road_steps import dismiss_offline, new_extensometers, new_plan, new_site, viewer_home

TERVIX = os.path.abspath(sys.argv[1])
VIEWER = os.path.join(os.path.dirname(TERVIX), "TervMapViewer")
OUT = os.environ.get("QTDRIVE_OUT", os.path.abspath("plan-view-road"))
SITE = "北山地区"
PLAN = "平面A"
INSTRUMENTS = (("B-1", "10", "20"), ("B-2", "60", "45"))
HIDDEN = "B-2"
SHEET = "R-1日雨量後"
# The viewers this road attached to, ended if the road stops half way.
VIEWER_PIDS = []


def shot(name, widget=None):
    qd.screenshot(os.path.join(OUT, name + ".png"), widget)


def marker_pixels(step):
    """Pixels of the extensometers' marker colour in the viewer's screenshot:
    each drawn marker and the legend's entry add theirs."""
    listing = subprocess.run(["convert", os.path.join(OUT, f"{step}-viewer.png"), "-format", "%c",
                              "histogram:info:-"], capture_output=True, text=True, check=True).stdout
    return sum(int(line.split(":")[0]) for line in listing.splitlines() if "#32BE32" in line.upper())


def press_any(win, captions):
    for caption in captions:
        found = win.find_all(None, caption)
        for w in found:
            if w.role == "push button":
                w.press()
                return caption
    raise qd.DriveError(f"none of {captions} in {win!r}:\n{win.dump(60)}")


def exchange_folder(home):
    for root, dirs, _ in os.walk(home):
        if os.path.basename(root) == "TervMapViewer":
            return root
    return None


def layer_rows(frame):
    """The layer pane's grid as rows of cell texts, and the grid itself."""
    grid = frame.find("table", timeout=15)
    return grid, grid.table()


def shown_column(grid):
    heads = [h.replace("\n", "") for h in grid.headers()]
    check("表示" in heads, f"the layer pane has a 表示 column ({heads})")
    return heads.index("表示")


def row_of(rows, name):
    for r, cells in enumerate(rows):
        if name in cells:
            return r
    raise qd.DriveError(f"{name} is not listed in the layer pane: {rows}")


def is_ticked(grid, row, col):
    cell = grid.cell_widget(row, col)
    return cell.checked or cell.name in ("1", "はい")


def open_viewer(main, step):
    """Double-clicks the plan leaf and attaches to the viewer's frame."""
    main.item(PLAN).double_click()
    viewer = qd.attach("TervMapViewer", timeout=30)
    VIEWER_PIDS.append(viewer.acc.get_process_id())
    frame = viewer.window(PLAN, timeout=30, role="frame")
    dismiss_offline(viewer, lambda box: shot(f"{step}-offline", box))
    time.sleep(1.5)
    shot(f"{step}-viewer", frame)
    return viewer, frame


def figure_mode(frame):
    """A drawing-coordinate plan opens in figure mode: no map zoom."""
    bar = frame.find("tool bar", "標準")
    check(not bar.button("拡大").enabled and not bar.button("縮小").enabled,
          "the plan opens in figure mode (拡大 and 縮小 disabled)")
    check(bar.button("地図上に全体表示").enabled, "地図上に全体表示 stays enabled")


def close_viewer(viewer, frame, step):
    title = frame.name
    viewer.close(frame)
    time.sleep(1)
    asks = [w for w in viewer.windows() if w.role in ("alert", "dialog")]
    check(not asks, f"closing after 適用 asks nothing ({[w.texts() for w in asks]})")

    def gone():
        try:
            return not qd.x_window_ids(title)
        except Exception:
            return True
    qd.poll(gone, 15, "the viewer to close")


def new_sheet(app, main, name):
    """A graph sheet of that name made through the data menu, without a template."""
    app.menu(main, "データ(D)", "新規登録(N)", "グラフ(G)...")
    choice = app.window("グラフの新規登録", role="dialog")
    choice.item("テンプレートを使用しない").click()
    choice.button("OK").press()
    qd.wait_gone(choice)
    settings = app.window("グラフの設定", role="dialog", timeout=15)
    settings.field("グラフ名").set_text(name)
    settings.button("OK").press()
    qd.wait_gone(settings)


def paper_outline(path):
    """The box (x, y, width, height) of the paper's cyan outline in a screenshot."""
    box = subprocess.run(["convert", path, "-fill", "white", "+opaque", "#00FFFF", "-format", "%@", "info:"],
                         capture_output=True, text=True, check=True).stdout
    size, x, y = box.split("+")
    width, height = size.split("x")
    return int(x), int(y), int(width), int(height)


def main_road():
    check(os.access(VIEWER, os.X_OK), f"TervMapViewer is installed beside Tervix7 ({VIEWER})")
    home, env = viewer_home("plan-view-road-")
    app = qd.launch([TERVIX], name="Tervix7", env=env)
    try:
        road(app, home)
    except Exception:
        shot("failure")
        raise
    finally:
        app.kill()
        for pid in VIEWER_PIDS:
            try:
                os.kill(pid, signal.SIGKILL)
            except OSError:
                pass
        shutil.rmtree(home, ignore_errors=True)
    out = app.output()
    check("ERROR: AddressSanitizer" not in out and "runtime error:" not in out,
          "no sanitizer report from either program")


def road(app, home):
    # A new site.
    main = new_site(app, SITE)

    # Two extensometers in drawing coordinates.
    def drawing_coordinates(dlg):
        check(dlg.find("radio button", "図面座標").checked, "a new instrument is placed in drawing coordinates")
        return ("X 座標", "Y 座標")
    new_extensometers(app, main, INSTRUMENTS, drawing_coordinates, lambda dlg: shot("01-instrument-new", dlg))

    # The plan view of both, in drawing coordinates.
    new_plan(app, main, PLAN, "図面座標", INSTRUMENTS, lambda dlg: shot("02-plan-new", dlg))

    # Saved, so only the viewer's work can mark the site changed again.
    app.menu(main, "現場(F)", "現場の上書き保存(S)")
    time.sleep(2)
    shot("03-site-tree", main)

    # First opening: the request is taken, both instruments listed.
    viewer, frame = open_viewer(main, "04")
    folder = exchange_folder(home)
    check(folder is not None, "the viewer's exchange folder exists")
    check(not os.path.exists(os.path.join(folder, "Request.xml")), "Request.xml is gone from the exchange folder")
    grid, rows = layer_rows(frame)
    col = shown_column(grid)
    for name, _, _ in INSTRUMENTS:
        r = row_of(rows, name)
        check(is_ticked(grid, r, col), f"{name} is shown at first")
    pane = frame.find("frame", "計器一覧")
    shot("05-layer-pane", pane)
    shot("06-plan-settings-pane", frame.find("frame", "平面図設定"))
    figure_mode(frame)
    shown_both = marker_pixels("04")
    check(shown_both > 0, "the markers are drawn")

    # Hide one, apply, close.
    r = row_of(rows, HIDDEN)
    grid.cell_widget(r, col).click()
    qd.poll(lambda: not is_ticked(grid, r, col), 5, f"{HIDDEN} unticked")
    other = row_of(rows, INSTRUMENTS[0][0])
    check(is_ticked(grid, other, col), f"{INSTRUMENTS[0][0]} stays shown")
    shot("07-layer-pane-hidden", pane)
    frame.find("tool bar", "標準").button("適用").press()
    time.sleep(1.5)
    check(not [w for w in viewer.windows() if w.role in ("alert", "dialog")], "適用 writes without a word")
    shot("08-applied", frame)
    close_viewer(viewer, frame, "08")

    # Tervix7 holds the site as changed: leaving it asks to save.
    print("windows after the viewer:", [(w.role, w.name) for w in app.windows()],
          "X titles:", qd.x_window_ids(SITE), flush=True)
    app.menu(main, "現場(F)", "「現場の選択」画面に戻る(B)")
    box = app.message_box(timeout=10)
    texts = " ".join(box.texts())
    check(f"{SITE}は変更されています。保存しますか？" in texts, f"the site is marked changed ({texts!r})")
    shot("09-site-changed", box)
    press_any(box, ("キャンセル", "Cancel", "&Cancel"))
    qd.wait_gone(box)

    # Second opening: the hidden instrument stays hidden, the view as applied.
    viewer, frame = open_viewer(main, "10")
    grid, rows = layer_rows(frame)
    col = shown_column(grid)
    check(not is_ticked(grid, row_of(rows, HIDDEN), col), f"{HIDDEN} is still hidden")
    check(is_ticked(grid, row_of(rows, INSTRUMENTS[0][0]), col), f"{INSTRUMENTS[0][0]} is still shown")
    figure_mode(frame)
    shown_one = marker_pixels("10")
    check(0 < shown_one < shown_both, f"the hidden instrument's marker is gone ({shown_one} of {shown_both} pixels)")
    shot("11-layer-pane-again", frame.find("frame", "計器一覧"))
    close_viewer(viewer, frame, "11")

    # A sheet made after the viewer: its own name, its paper as without the viewer.
    new_sheet(app, main, SHEET)

    def titled():
        return [w for w in main.find_all("frame") if w.name == SHEET]
    sheet = qd.poll(titled, 10, f"the new sheet's window titled {SHEET}",
                    on_fail=lambda: f" (windows: {[w.name for w in main.find_all('frame')]})")[0]
    time.sleep(1)
    shot("12-sheet-after-viewer", sheet)
    x, _, width, _ = paper_outline(os.path.join(OUT, "12-sheet-after-viewer.png"))
    frame_width = sheet.extents()[2]
    check(width > frame_width / 2 and abs(x + width / 2 - frame_width / 2) < frame_width / 20,
          f"the paper stands whole in the middle of the sheet's window ({width} wide at {x} of {frame_width})")

    # Tervix7 ends through its menu without saving.
    app.menu(main, "現場(F)", "Tervix の終了(X)")
    box = app.message_box(timeout=10)
    press_any(box, ("いいえ", "いいえ(N)", "No", "&No"))
    app.wait_exit(30)


if __name__ == "__main__":
    try:
        main_road()
    except AssertionError as exc:
        print(f"FAILED: {exc}", flush=True)
        sys.exit(1)
    print("plan view road passed", flush=True)
