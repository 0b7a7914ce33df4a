"""The map view's road, as a user walks it.

The real TervMapViewer opens a map-mode request over a borehole whose data
file the main program's own writer made, and takes its background tiles from
an HTTPS service on this machine whose certificate a test authority made for
this run; TileServices.json points the viewer at it. The user, who never set
a proxy, starts without a word about it, picks each background on the chooser bar (the
tiles and the notice follow), clears the cache, sets a proxy of this machine
with a user and a password and finds them again, and sets the borehole's
depth in the inclinometer dialog: the arrow goes at a depth that did not
move and comes back at one that did.

Run through the desktop driver:
  run.sh map_view_road.py BIN/TervMapViewer BIN/map_view_road_fixture TileTestServer.py
Screenshots go to $QTDRIVE_OUT.
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

import qtdrive as qd
from qtdrive import check

VIEWER = os.path.abspath(sys.argv[1])
FIXTURE = os.path.abspath(sys.argv[2])
SERVER = os.path.abspath(sys.argv[3])
OUT = os.environ.get("QTDRIVE_OUT", os.path.abspath("map-view-road"))
PLAN = "平面1"
SITE = "現場Ａ"
BOREHOLE = "孔1"
LAT, LON = 35.6, 139.7
# Each background kind's tiles are one flat colour, told apart in the
# screenshots: the path its tiles have on their service, the colour, the file.
KINDS = (
    ("標準地図", "/xyz/std/", "#E0C890", "png"),
    ("淡色地図", "/xyz/pale/", "#C8D8F0", "png"),
    ("白地図", "/xyz/blank/", "#D0D0D0", "png"),
    ("航空写真", "/xyz/ort/", "#406080", "jpg"),
    ("シームレス地質図", "/seamless/", "#B090D0", "png"),
    ("地すべり地形分布図", "/tiles_korva/", "#F0B0C0", "png"),
)
NOTICES = {0: "国土地理院発行の地理院タイル", 4: "日本シームレス地質図", 5: "地すべり地形分布図データベース"}
# The displacements' main colour as a new plan draws them.
ARROW = "#FF0000"
# Pixels of the map pane in the frame's screenshot that no compass, scale,
# legend, marker or arrow covers.
MAP_PIXELS = 380000
PROXY_USER, PROXY_PASSWORD = "tanaka", "Kz7-secret!"
CHILDREN = []


def run(*args, cwd=None):
    return subprocess.run(args, cwd=cwd, check=True, capture_output=True, text=True).stdout


def shot(name, widget=None):
    qd.screenshot(os.path.join(OUT, name + ".png"), widget)


def colour_pixels(png, colour, tolerance=6):
    """Pixels of a screenshot within `tolerance` of a colour on each channel."""
    listing = run("convert", png, "-format", "%c", "histogram:info:-")
    want = [int(colour[i:i + 2], 16) for i in (1, 3, 5)]
    count = 0
    for line in listing.splitlines():
        head, _, rest = line.partition(":")
        at = rest.find("#")
        if at < 0:
            continue
        got = [int(rest[at + 1 + 2 * i:at + 3 + 2 * i], 16) for i in range(3)]
        if all(abs(g - w) <= tolerance for g, w in zip(got, want)):
            count += int(head.strip())
    return count


def frame_shot(frame, name):
    """A screenshot of the viewer's frame, and its path."""
    path = os.path.join(OUT, name + ".png")
    qd.screenshot(path, frame)
    return path


def tiles_shown(frame, name, colour):
    """Waits until the kind's tile colour covers the map, as the tiles arrive
    on their own; the pixels of it in the last screenshot."""
    seen = [0]

    def covered():
        seen[0] = colour_pixels(frame_shot(frame, name), colour)
        return seen[0] >= MAP_PIXELS
    qd.poll(covered, 20, f"the map covered by tiles of {colour} ({seen[0]} pixels)")
    return seen[0]


def cache_files(home):
    root = os.path.join(home, ".cache", "Tervix", "TervMapViewer", "_cache")
    found = []
    for folder, _, files in os.walk(root):
        found += [os.path.relpath(os.path.join(folder, f), root) for f in files]
    return root, sorted(found)


# ---- the stage: a certificate authority, tiles, the service, the exchange folder

def make_authority(folder):
    with open(os.path.join(folder, "server.ext"), "w") as ext:
        ext.write("subjectAltName=IP:127.0.0.1\n")
    ec = ["-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"]
    run("openssl", "req", "-x509", *ec, "-keyout", "ca.key", "-out", "ca.pem", "-days", "2",
        "-subj", "/CN=Map view road CA", cwd=folder)
    run("openssl", "req", *ec, "-keyout", "server.key", "-out", "server.csr", "-subj", "/CN=127.0.0.1", cwd=folder)
    run("openssl", "x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial",
        "-out", "server.pem", "-days", "2", "-extfile", "server.ext", cwd=folder)


class Service:
    """A TileTestServer.py started by the road; its log lines as they come."""

    def __init__(self, args, log_path):
        self.log_path = log_path
        self.log = open(log_path, "w")
        self.proc = subprocess.Popen(["/usr/bin/python3", "-u", SERVER, "--lifetime", "240", *args],
                                     stdout=self.log, stderr=subprocess.STDOUT)
        CHILDREN.append(self.proc)
        self.port = int(qd.poll(lambda: self._port(), 10, "the local service to listen"))

    def _port(self):
        for line in self.lines():
            if line.startswith("PORT "):
                return line.split()[1]
        return None

    def lines(self):
        with open(self.log_path) as log:
            return log.read().splitlines()

    def count(self, word):
        return sum(1 for line in self.lines() if word in line)


def start_tile_service(folder):
    tiles = []
    for _, prefix, colour, ext in KINDS:
        path = os.path.join(folder, prefix.strip("/").replace("/", "-") + "." + ext)
        run("convert", "-size", "256x256", "xc:" + colour, path)
        tiles += ["--tile-of", f"{prefix}={path}"]
    return Service(["--cert", os.path.join(folder, "server.pem"), "--key", os.path.join(folder, "server.key"),
                    *tiles], os.path.join(OUT, "tile-service.log"))


def prepare_exchange(folder):
    """A map-mode request at level 17 over the borehole and its data file."""
    data = os.path.join(folder, BOREHOLE + ".icl")
    moves = {}
    for line in run(FIXTURE, data).splitlines():
        _, depth, _, move = line.split()
        moves[depth] = float(move)
    body = ('<param><hostApp name="Tervix" mode="Map"/>'
            f'<centerPos latY="{LAT}" lonX="{LON}" scaleRate="1" level="17" gsiClass="0" jpRectNo="0" baseJpProjNo="9"/>'
            f'<parts name="孔内傾斜計" id="孔内傾斜計{BOREHOLE}" shape="1" color="00FF00"><points>'
            f'<point name="{BOREHOLE}" latY="{LAT}" lonX="{LON}" jpRectNo="0" referType="1" visible="1"/>'
            '</points></parts></param>')
    with open(os.path.join(folder, "Request.xml"), "wb") as request:
        request.write(b'<?xml version="1.0" encoding="Shift_JIS"?>\r\n' + body.encode("cp932"))
    lines = [PLAN, SITE, "[INCLINO]", data, "[DIST]", "[TILT]", "[GPS]", "[EXPAND]"]
    with open(os.path.join(folder, "Request.txt"), "wb") as text:
        text.write("\r\n".join(lines).encode("cp932") + b"\r\n")
    return moves


# ---- the walk

def message_box(viewer, contains, timeout=15):
    def found():
        for w in viewer.windows():
            if w.role in ("alert", "dialog") and any(contains in t for t in w.texts()):
                return w
        return None
    return qd.poll(found, timeout, f"a message box saying {contains!r}")


def box_after(dlg, label):
    """The input that follows a label in its group (the proxy dialog's
    labels name no buddy over the accessibility bus)."""
    lab = dlg.find("label", label)
    siblings = lab.parent().children()
    at = [i for i, w in enumerate(siblings) if w.role == "label" and w.name == label][0]
    return [w for w in siblings[at + 1:] if w.role in ("text", "password text")][0]


def answer(box, *captions):
    for caption in captions:
        for w in box.find_all("push button", caption):
            w.press()
            qd.wait_gone(box)
            return
    raise qd.DriveError(f"none of {captions} in the box:\n{box.dump(60)}")


def main_road():
    check(os.access(VIEWER, os.X_OK), f"TervMapViewer is built ({VIEWER})")
    home = tempfile.mkdtemp(prefix="map-view-road-")
    os.makedirs(OUT, exist_ok=True)
    env = {"HOME": home, "XDG_DATA_HOME": os.path.join(home, ".local/share"),
           "XDG_CONFIG_HOME": os.path.join(home, ".config"), "XDG_CACHE_HOME": os.path.join(home, ".cache"),
           "https_proxy": "", "HTTPS_PROXY": "", "http_proxy": "", "all_proxy": "", "ALL_PROXY": "",
           "no_proxy": "", "NO_PROXY": ""}
    viewer = None
    try:
        stage = os.path.join(home, "stage")
        os.makedirs(stage)
        make_authority(stage)
        tiles = start_tile_service(stage)
        settings = os.path.join(home, ".config", "Tervix", "TervMapViewer")
        os.makedirs(settings)
        address = f"https://127.0.0.1:{tiles.port}"
        with open(os.path.join(settings, "TileServices.json"), "w") as services:
            json.dump({"Standard": address, "Seamless": address, "Landslide": address,
                       "CaFile": os.path.join(stage, "ca.pem")}, services)
        exchange = os.path.join(home, "exchange")
        os.makedirs(exchange)
        moves = prepare_exchange(exchange)
        viewer = qd.launch([VIEWER], name="TervMapViewer", env=env, cwd=exchange, timeout=30)
        road(viewer, home, tiles, moves)
    except Exception:
        shot("failure")
        raise
    finally:
        if viewer:
            viewer.kill()
        for child in CHILDREN:
            child.kill()
            child.wait()
        shutil.rmtree(home, ignore_errors=True)
    out = viewer.output()
    check("ERROR: AddressSanitizer" not in out and "runtime error:" not in out, "no sanitizer report")
    check("TileServices.json" not in out, "the tile services' settings were all taken")


def road(viewer, home, tiles, moves):
    # No proxy settings yet: the defaults are taken without a word.
    frame = viewer.window(PLAN, timeout=30, role="frame")
    shot("01-no-proxy-settings", frame)
    told = [w for w in viewer.windows()
            if w.role in ("alert", "dialog") and any("プロキシ設定" in t for t in w.texts())]
    check(not told, f"a user who never set a proxy is not warned ({[w.texts() for w in told]})")

    # The standard map comes from the local service, verified against the
    # road's own authority, and lands in the cache.
    tiles_shown(frame, "02-standard-map", KINDS[0][2])
    check(tiles.count("GET /xyz/std/") > 0, "the standard map's tiles were asked of the local service")
    check(not [w for w in viewer.windows() if w.role in ("alert", "dialog")], "the service answers: no offline notice")
    _, cached = cache_files(home)
    check(any(f.startswith("Std/17/") for f in cached), f"the shown tiles are cached ({cached[:3]})")

    chooser = frame.find("frame", "情報")
    for pane, name in (("平面図設定", "command-panel"), ("情報", "chooser-bar"), ("計器一覧", "layer-pane")):
        shot(f"02-pane-{name}", frame.find("frame", pane))
    notice = lambda: [t for t in frame.find("frame", "計器一覧").texts() if t.startswith("この")]
    # Each kind of the chooser bar, and the landslide map from the menu.
    for index, (name, prefix, colour, _) in enumerate(KINDS):
        if index < 5:
            chooser.find("combo box").choose(name)
        else:
            viewer.menu(frame, "背景地図", name)
        tiles_shown(frame, f"03-kind-{index}", colour)
        check(tiles.count("GET " + prefix) > 0, f"{name}: its tiles were asked at {prefix}")
        expected = NOTICES[index if index >= 4 else 0]
        qd.poll(lambda: any(expected in t for t in notice()), 5, f"{name}: the notice names its source")
    check(chooser.find("combo box").name == "",
          f"the chooser marks no listed kind for the landslide map ({chooser.find('combo box').name!r})")
    chooser.find("combo box").choose(KINDS[0][0])
    tiles_shown(frame, "04-standard-again", KINDS[0][2])

    # "キャッシュをクリア" asks first; Cancel keeps the cache. The tiles of
    # every kind and a link out of the cache show what the clearing removes
    # and what it leaves alone.
    root, cached = cache_files(home)
    for kind in ("Std", "Ltc", "Wht", "Pho", "Sml", "Glc"):
        check(any(f.startswith(kind + "/") for f in cached), f"the cache holds {kind} tiles before the clearing")
    outside = os.path.join(home, "outside")
    os.makedirs(outside)
    with open(os.path.join(outside, "keep.png"), "wb") as keep:
        keep.write(b"not the cache's")
    os.symlink(outside, os.path.join(root, "Std", "linked"))
    viewer.menu(frame, "背景地図", "キャッシュをクリア")
    box = message_box(viewer, "背景地図のキャッシュをクリアします。")
    shot("05-clear-cache-asks", box)
    answer(box, "キャンセル", "Cancel")
    check(cache_files(home)[1] == cached, "Cancel leaves the cache as it was")
    before = tiles.count("GET /xyz/std/")
    viewer.menu(frame, "背景地図", "キャッシュをクリア")
    answer(message_box(viewer, "背景地図のキャッシュをクリアします。"), "OK")
    tiles_shown(frame, "06-cache-cleared", KINDS[0][2])
    _, left = cache_files(home)
    check(all(f.startswith("Std/17/") for f in left), f"only the view's tiles, fetched again, are cached ({left})")
    check(tiles.count("GET /xyz/std/") > before, "the shown tiles were fetched again")
    check(os.path.exists(os.path.join(outside, "keep.png")), "the clearing never follows a link out of the cache")

    # The proxy settings: a proxy of this machine that asks for a user and a
    # password; the values come back when the dialog opens again.
    proxy = Service(["--proxy", "--auth", f"{PROXY_USER}:{PROXY_PASSWORD}"], os.path.join(OUT, "proxy.log"))
    viewer.menu(frame, "設定(O)", "プロキシ サーバー設定")
    dlg = viewer.window("プロキシ サーバー設定", role="dialog")
    dlg.find("check box", "プロキシ サーバーを使用する").click()
    dlg.find("radio button", "手動で設定する").click()
    box_after(dlg, "プロキシのアドレス").set_text("127.0.0.1")
    box_after(dlg, "プロキシのポート").set_text(str(proxy.port))
    dlg.find("check box", "ユーザ認証が必要").click()
    box_after(dlg, "ユーザ名").set_text(PROXY_USER)
    box_after(dlg, "パスワード").set_text(PROXY_PASSWORD, verify=False)
    time.sleep(0.3)
    shot("07-proxy-typed", dlg)
    dlg.button("OK").press()
    qd.wait_gone(dlg)
    box = message_box(viewer, "プロキシ サーバー設定を更新しました")
    shot("08-proxy-saved", box)
    answer(box, "OK")
    # Without a secret service on this bus the password lasts this run, and
    # the user is told so.
    try:
        box = message_box(viewer, "パスワードを保管できるサービスがない", timeout=3)
        shot("08-proxy-password-this-run", box)
        answer(box, "OK")
    except qd.DriveError:
        pass
    with open(os.path.join(home, ".config", "Tervix", "TervMapViewer", "Proxy.json"), "rb") as saved:
        stored = saved.read()
    check(PROXY_PASSWORD.encode() not in stored, "the password is not in Proxy.json")
    record = json.loads(stored)
    check(record["ServerConfig"]["ProxyServer"] == "127.0.0.1" and record["ServerConfig"]["ProxyPort"] == str(proxy.port),
          f"Proxy.json holds the server and port ({record['ServerConfig']})")
    check(record["UseProxyServer"] == "true" and record["UseAuth"] == "true", "Proxy.json holds both switches")
    # The tiles now come through the proxy, which sees the user.
    chooser.find("combo box").choose(KINDS[1][0])
    tiles_shown(frame, "09-through-the-proxy", KINDS[1][2])
    qd.poll(lambda: proxy.count("TUNNEL CONNECT 127.0.0.1:%d auth=yes" % tiles.port) > 0, 10,
            "the proxy to carry the tiles with the user's credentials")
    check(proxy.count("auth=bad") == 0, "the proxy never saw wrong credentials")
    viewer.menu(frame, "設定(O)", "プロキシ サーバー設定")
    dlg = viewer.window("プロキシ サーバー設定", role="dialog")
    check(box_after(dlg, "プロキシのアドレス").text == "127.0.0.1", "the address comes back")
    check(box_after(dlg, "プロキシのポート").text == str(proxy.port), "the port comes back")
    check(box_after(dlg, "ユーザ名").text == PROXY_USER, "the user comes back")
    check(dlg.find("check box", "プロキシ サーバーを使用する").checked, "the proxy switch comes back")
    check(dlg.find("check box", "ユーザ認証が必要").checked, "the authentication switch comes back")
    shot("10-proxy-again", dlg)
    dlg.button("キャンセル").press()
    qd.wait_gone(dlg)

    # The inclinometer dialog from the command panel: a depth that did not
    # move takes the arrow away, one that moved brings it back.
    still = [d for d, m in moves.items() if m == 0.0][0]
    # The deepest that moved, so that the depth shown at first is not it.
    moving = [d for d, m in moves.items() if m > 5.0][-1]
    # The scale legend shows beside the arrows.
    frame.find("tool bar", "表示").find("check box", "単位長さ").click()
    shown = colour_pixels(frame_shot(frame, "11-arrow-at-first"), ARROW, 40)
    check(shown > 300, f"the borehole's arrow shows at first ({shown} pixels of its colour)")
    for step, depth, what in (("12", still, "goes"), ("14", moving, "appears")):
        frame.find("frame", "平面図設定").button("孔内傾斜計").press()
        dlg = viewer.window("孔内傾斜計の設定", role="dialog")
        choose_depth(viewer, dlg, list(moves).index(depth))
        time.sleep(0.3)
        shot(f"{step}-inclinometer-dialog", dlg)
        dlg.button("OK").press()
        qd.wait_gone(dlg)
        # What the arrow's colour covers once the view has repainted.
        seen = [0]

        def drawn():
            seen[0] = colour_pixels(frame_shot(frame, f"{int(step) + 1}-arrow-{what}"), ARROW, 40)
            return shown - seen[0] > 250 if what == "goes" else seen[0] >= shown - 20
        qd.poll(drawn, 10, f"at {depth} m the arrow {what} ({shown} pixels at first, {seen[0]} now)")
        check(drawn(), f"at {depth} m, which {'did not move' if what == 'goes' else 'moved'}, the arrow {what} "
                       f"({shown} pixels at first, {seen[0]} now)")

    # Closing: the changed plan is offered for saving; not saved.
    viewer.close(frame)
    box = qd.poll(lambda: ([w for w in viewer.windows() if w.role in ("alert", "dialog")] or [None])[0], 10,
                  "the question on closing")
    shot("16-closing", box)
    answer(box, "いいえ", "いいえ(N)", "No")
    check(viewer.wait_exit(20) == 0, "the viewer ends cleanly")


def visible_windows(viewer):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(viewer.acc.get_process_id())],
                           capture_output=True, text=True)
    return set(found.stdout.split())


def choose_depth(viewer, dlg, index):
    """Picks the borehole's depth by its place in the depth box of the
    instruments' table, with the keys, as the box inside a table cell is not
    on the accessibility bus: a click opens its list, which takes the keys."""
    table = dlg.find("table")
    check(table.headers()[1] == "深度 (m)", f"the instruments' table has a depth column ({table.headers()})")
    before = visible_windows(viewer)
    table.cell_widget(0, 1).click()
    qd.poll(lambda: visible_windows(viewer) - before, 5, "the depth list to open")
    qd.key("Home")
    for _ in range(index):
        qd.key("Down")
    qd.key("Return")


if __name__ == "__main__":
    try:
        main_road()
    except AssertionError as exc:
        print(f"FAILED: {exc}", flush=True)
        sys.exit(1)
    print("map view road passed", flush=True)
