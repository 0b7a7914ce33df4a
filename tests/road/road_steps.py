"""Steps that the roads through Tervix7 and its map viewer share."""

import json
import os
import tempfile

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
