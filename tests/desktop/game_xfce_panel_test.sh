# Under xfwm4 with a real xfce4-panel along the bottom, kept above windows
# (it reserves no room, so it stays over any window but a fullscreen one),
# the game covers the whole monitor: the panel hides none of the table, and
# a click on the lowest row of each button plays.
source "$(dirname "$0")/game_lib.sh"

# start_session_bus: a D-Bus session bus of the test's own, in its private
# folder, for xfconfd, which both read their settings through; xfconfd is
# started by the bus with the test's XDG_CONFIG_HOME and ends with it.
start_session_bus() {
  local fifo="$WORK/busfd"
  mkdir -m 700 "$WORK/bus"
  mkfifo "$fifo"
  timeout -k 2 50 dbus-daemon --session --nofork --address="unix:dir=$WORK/bus" \
    --print-address=3 3>"$fifo" >"$WORK/dbus.out" 2>"$WORK/dbus.err" &
  STARTED+=($!)
  read -r -t 10 DBUS_SESSION_BUS_ADDRESS <"$fifo" || fail "dbus-daemon did not start"
  export DBUS_SESSION_BUS_ADDRESS
}

# write_panel_config: one red panel 30 pixels high along the whole bottom
# edge, above windows, with a lone separator in it.
write_panel_config() {
  local folder="$XDG_CONFIG_HOME/xfce4/xfconf/xfce-perchannel-xml"
  mkdir -p "$folder"
  cat >"$folder/xfce4-panel.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfce4-panel" version="1.0">
  <property name="configver" type="int" value="2"/>
  <property name="panels" type="array">
    <value type="int" value="1"/>
    <property name="panel-1" type="empty">
      <property name="position" type="string" value="p=8;x=0;y=0"/>
      <property name="length" type="uint" value="100"/>
      <property name="position-locked" type="bool" value="true"/>
      <property name="size" type="uint" value="30"/>
      <property name="disable-struts" type="bool" value="true"/>
      <property name="background-style" type="uint" value="1"/>
      <property name="background-rgba" type="array">
        <value type="double" value="1.0"/>
        <value type="double" value="0.0"/>
        <value type="double" value="0.0"/>
        <value type="double" value="1.0"/>
      </property>
      <property name="plugin-ids" type="array">
        <value type="int" value="1"/>
      </property>
    </property>
  </property>
  <property name="plugins" type="empty">
    <property name="plugin-1" type="string" value="separator">
      <property name="expand" type="bool" value="true"/>
      <property name="style" type="uint" value="0"/>
    </property>
  </property>
</channel>
XML
}

panel_shows() { [ -n "$(xdotool search --onlyvisible --class '^xfce4-panel$' 2>/dev/null)" ]; }

start_xvfb 800 600
# GTK clients would have the bus start an accessibility service for nothing.
export NO_AT_BRIDGE=1
write_panel_config
start_session_bus
timeout -k 2 50 xfwm4 --compositor=off --sm-client-disable >"$WORK/xfwm4.out" 2>"$WORK/xfwm4.err" &
STARTED+=($!)
WINDOW_MANAGER=1
within 10 window_manager_runs || fail "xfwm4 did not start"
timeout -k 2 50 xfce4-panel --disable-wm-check >"$WORK/panel.out" 2>"$WORK/panel.err" &
STARTED+=($!)
within 10 pixel_is 400 590 255,0,0 || fail "the panel did not show"
use_desktop 800 600 1
start_game game 50
expect_game_window_at 800x600+0+0
play_lowest_rows
panel_shows || fail "the panel went away during the game"
