"""Steps that the roads through Tervix7 and its map viewer share."""

import json
import os
import tempfile
import time

import qtdrive as qd
from qtdrive import check


def viewer_home(prefix):
    """A home folder of the road's own and the environment that points the
    programs at it. The viewer's proxy is a closed port of this machine, so
    that its tile check reaches no network: it answers offline."""
    home = tempfile.mkdtemp(prefix=prefix)
    env = {"HOME": home, "XDG_DATA_HOME": os.path.join(home, ".local/share"),
           "XDG_CONFIG_HOME": os.path.join(home, ".config"), "XDG_CACHE_HOME": os.path.join(home, ".cache")}
    proxy_folder = os.path.join(home, ".config", "Tervix", "TervMapViewer")
    os.makedirs(proxy_folder)
    with open(os.path.join(proxy_folder, "Proxy.json"), "w", encoding="utf-8") as proxy:
        json.dump({"UseProxyServer": "true", "UseIeProxy": "false", "UseAuth": "false",
                   "ServerConfig": {"ProxyServer": "127.0.0.1", "ProxyPort": "9"},
                   "AuthConfig": {"UserName": "", "PassWord": ""}}, proxy)
    return home, env


def new_site(app, name):
    """A new site made from the site chooser; its main window."""
    app.root.button("新規作成").press()
    dlg = app.window("現場の新規作成", role="dialog")
    texts = dlg.find_all("text")
    texts[0].set_text(name)
    texts[4].type_keys("2007/01/01")
    dlg.button("OK").press()
    qd.wait_gone(dlg)
    return app.window(name, role="frame", timeout=20)


def field_near(win, label, role="text"):
    """The showing input on the line of a visible label, right of it (the
    instrument dialog's labels name no buddy)."""
    lab = [w for w in win.find_all("label", label) if w.showing][0]
    lx, ly, lw, lh = lab.extents()
    best = None
    for w in win.find_all(role):
        if not w.showing:
            continue
        x, y, ww, hh = w.extents()
        if x < lx + lw - 2 or abs((y + hh / 2) - (ly + lh / 2)) > max(lh, hh) / 2:
            continue
        if best is None or x < best[0]:
            best = (x, w)
    check(best is not None, f"an input beside {label!r}")
    return best[1]


def dismiss_offline(viewer, shot=None):
    """The tile check through the closed proxy fails once the window shows;
    `shot` takes the notice before it is closed."""
    def offline():
        for w in viewer.windows():
            if w.role in ("alert", "dialog") and any("OffLine" in t for t in w.texts()):
                return w
        return None
    box = qd.poll(offline, 30, "the viewer's offline notice")
    if shot:
        shot(box)
    box.find_all("push button", "OK")[0].press()
    qd.wait_gone(box)


def first_window(app, roles, what, title=None):
    """The first window of one of `roles` (whose title holds `title`)."""
    def found():
        for w in app.windows():
            if w.role in roles and (title is None or title in w.name):
                return w
        return None
    return qd.poll(found, 15, what)


def new_extensometers(app, main, instruments, place, shot):
    """Extensometers registered through the instrument dialog: `place(dlg)`
    chooses how they are placed and answers the labels of the two coordinate
    boxes, into which each (name, first, second) of `instruments` is typed as
    a user types, since the number boxes take what is typed into them. `shot`
    takes the dialog of the first one."""
    for name, first, second in instruments:
        app.menu(main, "データ(D)", "新規登録(N)", "計器(I)...")
        dlg = first_window(app, ("dialog",), "計器の新規登録")
        field_near(dlg, "孔番号").set_text(name)
        dlg.find("radio button", "地盤伸縮計").click()
        for label, value in zip(place(dlg), (first, second)):
            box = field_near(dlg, label)
            box.set_text("")
            box.type_keys(value)
        if name == instruments[0][0]:
            time.sleep(0.3)
            shot(dlg)
        dlg.button("OK").press()
        qd.wait_gone(dlg)
    main.item(instruments[-1][0])


def new_plan(app, main, name, coordinates, instruments, shot):
    """A plan view of every instrument, its coordinates chosen by the radio
    whose caption holds `coordinates`; `shot` takes the dialog."""
    app.menu(main, "データ(D)", "新規登録(N)", "平面図(P)...")
    dlg = first_window(app, ("dialog",), "平面図の新規登録")
    dlg.field("名称").set_text(name)
    dlg.find("radio button", contains=coordinates).click()
    dlg.find_all("push button", "全選択")[0].click()
    dlg.button("追加⇒").click()
    chosen = dlg.find_all("tree")[1]
    names = {i[0] for i in instruments}
    qd.poll(lambda: len([c for c in chosen.find_all("table cell") if c.name in names]) == len(instruments), 5,
            "every instrument chosen for the plan")
    time.sleep(0.3)
    shot(dlg)
    dlg.button("OK").press()
    qd.wait_gone(dlg)
    main.item(name)
