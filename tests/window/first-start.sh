# A new account in a real window: consent with a click, the intro, its guided hunt steered with the mouse and left
# standing; a start cut short there brings the consent and the intro back at the next.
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
tap acceptButton
idle 20
stop_game
