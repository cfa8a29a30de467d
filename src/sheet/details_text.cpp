#include "sheet/details_text.h"

#include "rules/number_text.h"

namespace qel::sheet {

std::string DetailsText(const GameSystem& rules, const CharacterSheet& sheet) {
    const std::string crlf = "\r\n";
    std::string text = sheet.RaceAndClass + crlf + crlf;
    text += "Starting gold:" + FormatSignPadded(sheet.Gold) + crlf;
    text += "Weapon proficiencies:" + FormatSignPadded(sheet.WeaponSlots) + crlf;
    text += "Nonweapon proficiencies:" + FormatSignPadded(sheet.NonweaponSlots) + crlf;
    text += "Languages:" + FormatSignPadded(sheet.Languages) + crlf;
    text += crlf + "Saving Throws" + crlf;
    // Every saving throw gets its line here, even one whose name is empty.
    for (int i = 0; i < kSavingThrowCount; ++i)
        text += FormatPlain(At(sheet.Saves, i)) + " " + At(rules.Names.SavingThrowNames, i) + crlf;
    if (sheet.SkillMask == 0)
        return text;

    // The skills put each line break before their line, so the text ends without one.
    text += crlf + "Rouge Skills";
    for (int k = 0; k < kThiefSkillCount; ++k)
        if (sheet.HasSkill(k))
            text += crlf + FormatSignPadded(At(sheet.SkillValues, k)) + "% " + At(rules.Names.ThiefSkillNames, k);
    return text;
}

Message DetailsRefusal(const std::string& reason) {
    Message message;
    message.Text = "The character sheet cannot be built: " + reason + ".";
    message.Title = "Character details";
    message.Beep = true;
    return message;
}

}  // namespace qel::sheet
