"""What a user would hear that the check cannot, because this generation of Orca does not say it:
said once, before the walks, so that no one takes its absence for a fault of the program. No
report of either was found among Orca's issues upstream (GNOME's GitLab)."""


def expected_limits(orca_major):
    cause = ("generator.py has no generator for the role" if orca_major >= 48
             else "its speech formatting gives the role no format")
    limits = [f"expected limit: no menu's name is said as it opens, only its first item: Orca {orca_major} presents"
              f" no \"popup menu\" as an item's context ({cause}); upstream: no issue found"]
    if orca_major >= 48:
        limits.append(f"expected limit: Spanish is read with the English voice: Orca {orca_major} logs each text's"
                      " language but does not switch voices (speech_generator.py, voice(): check_voices_for_language"
                      " = False); upstream: no issue found")
    return limits
