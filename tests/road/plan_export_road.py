"""The plan exports' road, as a user walks it.

Tervix7 makes a site with two extensometers placed in plane-rectangular
coordinates typed into its instrument dialog, and a map-mode plan view of both
in the same coordinates. The map viewer beside it opens "CAD出力" from its
command panel: the sheet is A1 at 1:5000 with a margin of 20 and every row
ticked; "全OFF" then a click in the tick column redraws the preview, and OK
with a typed ".dxf" name writes a drawing that ezdxf reads without audit
errors. "シェープファイル出力" with a typed name writes every set, and ogrinfo
reads each of them.

Run through the desktop driver: run.sh plan_export_road.py BIN/Tervix7
Screenshots go to $QTDRIVE_OUT.
"""

import glob
import os
import shutil
import signal
import subprocess
import sys
import time

import qtdrive as qd
from qtdrive import check
from road_steps import dismiss_offline, first_window, new_extensometers, new_plan, new_site, viewer_home

TERVIX = os.path.abspath(sys.argv[1])
VIEWER = os.path.join(os.path.dirname(TERVIX), "TervMapViewer")
OUT = os.environ.get("QTDRIVE_OUT", os.path.abspath("plan-export-road"))
SITE = "南山地区"
PLAN = "平面E"
# Plane X (north) and Y (east) in metres, as the instrument dialog asks them.
INSTRUMENTS = (("E-1", "1200", "3400"), ("E-2", "1500", "3900"))
VIEWER_PIDS = []


def shot(name, widget=None):
    qd.screenshot(os.path.join(OUT, name + ".png"), widget)


def differing_pixels(a, b):
    done = subprocess.run(["compare", "-metric", "AE", a, b, "null:"], capture_output=True, text=True)
    return int(float(done.stderr.split()[0]))


def save_as(viewer, path, what):
    """The file dialog of the viewer takes the whole path typed as its name."""
    dlg = first_window(viewer, ("dialog",), f"the file dialog of {what}", "名前を付けて保存")
    time.sleep(0.5)
    qd.xdotool("type", "--delay", "10", path)
    qd.key("Return")
    qd.wait_gone(dlg)


def ezdxf_report(path):
    script = ("import sys, ezdxf\n"
              "doc = ezdxf.readfile(sys.argv[1])\n"
              "print('errors', len(doc.audit().errors))\n"
              "for e in doc.modelspace().query('TEXT'):\n"
              "    print('text', e.dxf.layer, e.dxf.text)\n")
    done = subprocess.run(["/usr/bin/python3", "-c", script, path], capture_output=True, text=True)
    check(done.returncode == 0, f"ezdxf reads {path} ({done.stderr.strip()})")
    return done.stdout


def main_road():
    check(os.access(VIEWER, os.X_OK), f"TervMapViewer is installed beside Tervix7 ({VIEWER})")
    home, env = viewer_home("plan-export-road-")
    started = time.monotonic()
    app = qd.launch([TERVIX], name="Tervix7", env=env)
    viewer = None
    try:
        viewer = road(app, home)
    except Exception:
        shot("failure")
        raise
    finally:
        for pid in VIEWER_PIDS:
            try:
                os.kill(pid, signal.SIGKILL)
            except OSError:
                pass
        app.kill()
        shutil.rmtree(home, ignore_errors=True)
    out = app.output()
    check("ERROR: AddressSanitizer" not in out and "runtime error:" not in out,
          "no sanitizer report from Tervix7")
    print(f"road took {time.monotonic() - started:.1f} s", flush=True)


def road(app, home):
    main = new_site(app, SITE)

    # Two extensometers in plane-rectangular coordinates, typed as a user does.
    def plane_coordinates(dlg):
        dlg.find("radio button", contains="平面直角").click()
        qd.poll(lambda: dlg.find("radio button", contains="平面直角").checked, 5, "plane coordinates chosen")
        return ("平面直角X", "平面直角Y")
    new_extensometers(app, main, INSTRUMENTS, plane_coordinates, lambda dlg: shot("01-instrument-plane", dlg))

    # A plan view of both in the same coordinates: the viewer opens on the map.
    new_plan(app, main, PLAN, "平面直角", INSTRUMENTS, lambda dlg: shot("02-plan-new", dlg))
    app.menu(main, "現場(F)", "現場の上書き保存(S)")
    time.sleep(1)

    # The viewer.
    main.item(PLAN).double_click()
    viewer = qd.attach("TervMapViewer", timeout=30)
    VIEWER_PIDS.append(viewer.acc.get_process_id())
    frame = viewer.window(PLAN, timeout=30, role="frame")
    dismiss_offline(viewer)
    bar = frame.find("tool bar", "標準")
    check(bar.button("拡大").enabled, "the plane-coordinate plan opens on the map (拡大 enabled)")

    # "CAD出力" from the command panel.
    frame.find("push button", "CAD出力").press()
    cad = first_window(viewer, ("dialog",), "the CAD output dialog", "CAD出力")
    combos = [w.name for w in cad.find_all("combo box") if w.showing]
    check("A1  841 × 594" in combos and "1:5000" in combos, f"the sheet is A1 at 1:5000 ({combos})")
    check("20" in [w.text for w in cad.find_all("text") if w.showing], "the margin is 20")
    grid = cad.find("table")
    rows, _ = grid.table_size()
    check(rows == 19, f"the grid has 19 rows ({rows})")
    check(all(grid.cell_widget(r, 0).checked for r in range(rows)), "every row is ticked")
    drawing = cad.find(None, "図面")
    time.sleep(0.5)
    shot("03-cad-dialog", cad)
    shot("04-cad-drawing", drawing)

    cad.button("全OFF").press()
    qd.poll(lambda: not any(grid.cell_widget(r, 0).checked for r in range(rows)), 5, "全OFF unticks every row")
    time.sleep(0.3)
    shot("05-cad-all-off", drawing)
    check(differing_pixels(os.path.join(OUT, "04-cad-drawing.png"), os.path.join(OUT, "05-cad-all-off.png")) == 0,
          "全OFF leaves the drawing as it was")
    # The extensometers alone: the preview is drawn again.
    grid.cell_widget(6, 0).click()
    qd.poll(lambda: grid.cell_widget(6, 0).checked, 5, "地盤伸縮計 ticked")
    time.sleep(0.5)
    shot("06-cad-extensometers", drawing)
    check(differing_pixels(os.path.join(OUT, "05-cad-all-off.png"), os.path.join(OUT, "06-cad-extensometers.png")) > 0,
          "a click in the tick column redraws the sheet")
    # Their names as well.
    grid.cell_widget(0, 0).click()
    qd.poll(lambda: grid.cell_widget(0, 0).checked, 5, "名称 ticked")
    time.sleep(0.3)
    shot("07-cad-chosen", cad)
    dxf = os.path.join(home, "plan.dxf")
    cad.button("OK").press()
    save_as(viewer, dxf, "CAD出力")
    qd.wait_gone(cad)
    qd.poll(lambda: os.path.isfile(dxf), 10, "the DXF file written")
    report = ezdxf_report(dxf)
    check("errors 0\n" in report, f"ezdxf finds no audit error ({report!r})")
    for name, _, _ in INSTRUMENTS:
        check(f"text NAME {name}\n" in report, f"the DXF names {name} ({report!r})")

    # "シェープファイル出力" from the command panel.
    frame.find("push button", "シェープファイル出力").press()
    shape = first_window(viewer, ("dialog",), "the shapefile output dialog", "シェープファイル出力")
    sgrid = shape.find("table")
    srows, _ = sgrid.table_size()
    check(srows == 15 and all(sgrid.cell_widget(r, 0).checked for r in range(srows)), "every kind is ticked")
    time.sleep(0.3)
    shot("08-shape-dialog", shape)
    base = os.path.join(home, "plan.shp")
    shape.button("OK").press()
    save_as(viewer, base, "シェープファイル出力")
    box = qd.poll(lambda: ([w for w in viewer.windows() if w.role in ("alert", "dialog")
                            and any("シェープファイルを出力しました。" in t for t in w.texts())] or [None])[0],
                  20, "the shapefile output's closing message")
    shot("09-shape-written", box)
    box.find_all("push button", "OK")[0].press()
    qd.wait_gone(box)
    sets = sorted(glob.glob(os.path.join(home, "plan_*.shp")))
    check(len(sets) == 20, f"20 shapefile sets are written ({[os.path.basename(s) for s in sets]})")
    for path in sets:
        info = subprocess.run(["ogrinfo", "-ro", "-al", "-so", path], capture_output=True, text=True)
        check(info.returncode == 0 and "GaugeName: String (30.0)" in info.stdout,
              f"ogrinfo reads {os.path.basename(path)} ({info.stderr.strip()})")
    expand = subprocess.run(["ogrinfo", "-ro", "-al", os.path.join(home, "plan_EXPAND.shp")],
                            capture_output=True, text=True).stdout
    for name, _, _ in INSTRUMENTS:
        check(f"GaugeName (String) = {name}" in expand, f"the extensometers' set holds {name}")

    return viewer


if __name__ == "__main__":
    try:
        main_road()
    except AssertionError as exc:
        print(f"FAILED: {exc}", flush=True)
        sys.exit(1)
    print("plan export road passed", flush=True)
