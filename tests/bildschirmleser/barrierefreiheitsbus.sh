# Zum Einbinden (source): startet den Barrierefreiheitsbus auf dem Sitzungsbus des Tests, merkt
# seine Kennung in pids und wartet, bis er seine Adresse nennt. Erst dann können sich Programm und
# Leser an ihm anmelden; unter Last dauert das, und wer zu früh kommt, bleibt stumm.
#   barrierefreiheitsbus_starten PFAD/at-spi-bus-launcher
bus_bereit() {
    /usr/bin/python3 - <<'PY' 2>/dev/null
from gi.repository import Gio
bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None, None,
              Gio.DBusCallFlags.NO_AUTO_START, 2000, None)
PY
}

barrierefreiheitsbus_starten() {
    "$1" --launch-immediately >/dev/null 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do bus_bereit && break; sleep 0.2; done
    bus_bereit || { echo "Der Barrierefreiheitsbus ist nicht angelaufen"; exit 1; }
}
