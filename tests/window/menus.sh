# The menus of the main screen in a real window, a switch to German, a window made 4:3 and wide again, focus lost and
# regained, an idle, and a restart on the same account that keeps the language.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/players.sh"
RANDOM=${seed:-1}
german=$'home\ntap settingsButton\ntap changeLanguageButton\ntap lang_de\nhome'

start_server
drive "$work/account" home
start_game "$work/account"
to_main
for menu in shopButton weaponButton rankingButton; do
    tap $menu home
    beat 3
    tap backButton $'home\ntap '$menu
    to_main
done

tap settingsButton home
tap changeLanguageButton $'home\ntap settingsButton'
tap lang_de $'home\ntap settingsButton\ntap changeLanguageButton'
beat 3
to_main "$german"

resize 960x720
idle 5
to_main "$german"
unfocus
idle 10
refocus
resize 1280x720
idle 5
to_main "$german"
tap shopButton "$german"
idle 30
stop_game

start_game "$work/account"
to_main "$german"
stop_game
synced "$work/account" $'wait MainWindow 60\nexpect JAGEN' || fail "the account lost its language"
