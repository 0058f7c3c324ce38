# A new account in a real window: consent with a click, the intro, its guided hunt steered with the mouse and left
# standing, and a second start that asks for no consent again.
source "$(dirname "$0")/common.sh"
start_server
start_game "$work/account"
tap acceptButton
# The intro's scenes, then its hunt: the left button steers, and the shot button fires.
idle 20
drag 0.3 0.6 0.35 0.45 1.5
idle 2
# The hunt's picture is never the same twice, so only the button's place is taken from the driver.
shoot=$(where shootButton $'double-tap acceptButton\nwait ShakeHUD 30')
click $shoot
idle 20
stop_game

start_game "$work/account"
idle 15
stop_game
synced "$work/account" $'seconds 20\nexpect-no ACCEPT AND PLAY' || fail "the second start asked for consent again"
