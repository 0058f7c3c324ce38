# The menus of the main screen in a real window, a switch to German, a window made 4:3 and wide again, focus lost and
# regained, an idle, the window closed by its frame's button, and a restart on the same account that keeps the language,
# whose window another program destroys.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/players.sh"
seeded "${seed:-1}"
german="$main"$'\ntap settingsButton\ntap changeLanguageButton\ntap lang_de\nhome'

drive "$work/account" "$main"
start_game "$work/account"
to_main
for menu in shopButton weaponButton rankingButton; do
    tap $menu "$main"
    opened=$main$'\ntap '$menu
    # The first visit to the rankings teaches them in two steps, each read and tapped away.
    if [ $menu = rankingButton ]; then
        tap tutorialProgress "$opened"
        opened+=$'\nexpect 1/2\ntap nextStepButton'
        tap tutorialProgress "$opened"
        opened+=$'\nexpect 2/2\ntap nextStepButton'
    fi
    beat 3
    tap backButton "$opened"
    to_main
done

tap settingsButton "$main"
tap changeLanguageButton "$main"$'\ntap settingsButton'
tap lang_de "$main"$'\ntap settingsButton\ntap changeLanguageButton'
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
close_game

# A window that another program destroys ends the game as a close does, not in the middle of a request.
start_game "$work/account"
to_main "$german"
close_game destroyed
synced "$work/account" "$starts_on_main"$'\nexpect JAGEN' || fail "the account lost its language"
