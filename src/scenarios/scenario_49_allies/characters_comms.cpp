// The two mission characters' dialogues: professor Varrow hands over his plans to a crew that
// visits him docked; Dr. Zeruzuve has to be coaxed out of her quarters, more surely after each
// refusal. From afar, both stations only say that the crew must come in person.
#include "host/format.h"
#include "scenarios/scenario_49_allies/faction_territories.h"

namespace tarnholm {

namespace {

constexpr std::string_view kProfessor = "doomsday-comms";
constexpr std::string_view kDoctor = "doctor-comms";
constexpr std::string_view kBehindDoor = "[Dr. Zeruzuve behind closed quarters door]\n";

// One way to talk to the doctor at her door, and the two ways to persuade her once it opens.
struct Persuasion {
  std::string_view reply;
  std::string_view answer;
  std::string_view rebuff;
};
struct Approach {
  std::string_view reply;
  std::string_view question;
  std::string_view refusal;
  std::array<Persuasion, 2> persuasions;
};
constexpr Approach kOfficerApproaches[] = {
    {"We need your help",
     "With what?",
     "Go away, I'm busy",
     {{{"A dying patient needs your expertise", "Then let's get going to help the patient", "People die all the time"},
       {"An Devudored Admiral shows symptoms like those you published", "Take me to the admiral",
        "An Devudored Admiral? Who cares!"}}}},
    {"Medical team suggested your research for a patient",
     "How does my research apply to a patient?",
     "That's nice. Leave me alone",
     {{{"The symptoms closely correlate to your research", "I think I can help",
        "Let me know what happens with the patient"},
       {"Your research may save an Devudored Admiral's life", "I would love to apply my research",
        "Diplomacy and military matters bore me"}}}},
    {"Devudored with an unusual disease is near death",
     "Why come to me?",
     "My condolences. Goodbye",
     {{{"The Devudored medical team referred us to you", "Nice to be recognized outside of human space",
        "What do the Devudored know?"},
       {"Your research accurately describes the symptoms", "I would like to see the patient",
        "Coincidental, I'm sure"}}}},
};
constexpr Approach kAdmirerApproaches[] = {
    {"The depth of your most recent publication",
     "Why does this research interest you?",
     "Publish a review and we'll talk",
     {{{"I know of a patient that might benefit", "Those are rare. May I see the patient?",
        "My research is unlikely to apply"},
       {"Your research could help a sick Devudored Admiral",
        "I would like to see my research in the Devudored context", "I don't think it applies to Devudored"}}}},
    {"The breadth of knowledge you demonstrate",
     "I doubt that. Why are you *really* here?",
     "Faint praise insults me. Go away",
     {{{"We need your help with a dying Devudored Admiral", "Why didn't you say so? Of course I'll help",
        "Your first story was better"},
       {"An Devudored medical team thinks you can help a dying patient", "That's reasonable. Let's go",
        "I'm not concerned with Devudored patients"}}}},
    {"Your superb publication presentation",
     "Ha! Is that why you're here?",
     "Get a writing advisor and get out of here",
     {{{"Not really. We need your help", "Why didn't you say so? Of course I'll help",
        "I'm sorry, but I'm too busy right now"},
       {"Of course! I've got a case study for you to examine", "An application for my research?! Goody Goody!",
        "Sounds interesting, but not right now, thanks"}}}},
};

}  // namespace

void FactionTerritories::professorDocked() {
  setCommsMessage(_(kProfessor, "He's a retired scientist here. He's on C deck if you'd like to visit"));
  addCommsReply(_(kProfessor, "Visit Anselm Varrow on C deck"), [this] {
    setCommsMessage(_(kProfessor, "[Anselm Varrow] What can I do for you?"));
    addCommsReply(_(kProfessor, "We need your plans for a doomsday device defense mechanism"), [this](Entity source,
                                                                                                      Entity) {
      setCommsMessage(_(kProfessor, "Ah, I see someone is taking my research seriously. Here is my incomplete prototype "
                                    "along with the plans. You'll notice that certain components are still required."));
      professorProvidedPlans = true;
      fieldsOf(source).professor = true;
    });
  });
}

void FactionTerritories::professorUndocked() {
  setCommsMessage(_(kProfessor, "He's got nice retirement quarters here"));
  addCommsReply(_(kProfessor, "May we speak with him?"), [this] {
    setCommsMessage(_(kProfessor, "He won't talk with anyone from the Diver Uvud. He's still bitter over early "
                                  "retirement. You'll need to visit in person"));
    addBackToStation();
  });
  addBackToStation();
}

void FactionTerritories::doctorUndocked() {
  setCommsMessage(_(kDoctor, "She does research here"));
  addCommsReply(_(kDoctor, "We need her skills. May I speak with her?"), [this] {
    setCommsMessage(_(kDoctor, "She only answers calls from a very short list of contacts, and you are not on it. If "
                               "you wish to speak with her, you will need to dock and visit in person"));
    addCommsReply(_(kDoctor, "The Devudored Admiral is critically ill and she could help"), [this] {
      setCommsMessage(_(kDoctor, "If a plague killed everyone else on this station, she would still sit in her quarters "
                                 "with her research. You really will need to dock to talk to her"));
      addBackToStation();
    });
    addBackToStation();
  });
  addBackToStation();
}

void FactionTerritories::doctorDocked() {
  const auto roll = [this] { return doctor_rolls ? doctor_rolls() : random(1, 4); };
  const auto persuaded = [this, roll] {
    const double drawn = roll();
    return drawn + doctorRejectionCount >= 3;
  };
  const auto comes = [this](Entity ship) {
    fieldsOf(ship).doctorAboard = true;
    doctorAssisting = true;
  };
  const auto persuasion = [this, persuaded, comes](const Persuasion& p, bool to_ship) {
    addCommsReply(_(kDoctor, p.reply), [this, persuaded, comes, &p, to_ship](Entity source, Entity) {
      if (persuaded()) {
        const std::string_view back_to = to_ship ? "\n\nAs you both return to the ship, you explain the situation to her"
                                                 : "\n\nAs you both return, you explain the situation to her";
        setCommsMessage(_(kDoctor, "[Dr. Zeruzuve] ") + _(kDoctor, p.answer) + _(kDoctor, back_to));
        comes(source);
      } else {
        setCommsMessage(_(kDoctor, p.rebuff) + _(kDoctor, "\n[Dr. Zeruzuve closes her door]"));
        ++doctorRejectionCount;
      }
    });
  };
  const auto approaches = [this, persuaded, persuasion, roll, comes](std::span<const Approach> list) {
    for (const Approach& a : list) {
      addCommsReply(_(kDoctor, a.reply), [this, persuaded, persuasion, roll, comes, &a] {
        if (!persuaded()) {
          setCommsMessage(_(kDoctor, kBehindDoor) + _(kDoctor, a.refusal));
          ++doctorRejectionCount;
          return;
        }
        setCommsMessage(_(kDoctor, "[Dr. Zeruzuve opens her door]\n") + _(kDoctor, a.question));
        addCommsReply(_(kDoctor, "Grab Dr. Zeruzuve"), [this, roll, comes](Entity source, Entity) {
          const double drawn = roll();
          if (drawn >= 3) {
            setCommsMessage(_(kDoctor, "As you pull her down the corridor back to the ship, explaining why you've come "
                                       "for her, she protests initially then eventually runs back with you, convinced "
                                       "of the urgency of the situation"));
            comes(source);
          } else {
            setCommsMessage(_(kDoctor, "She slams the door in your face as you reach for her"));
            doctorRejectionCount = 0;
          }
        });
        for (const Persuasion& p : a.persuasions) {
          persuasion(p, p.reply == "An Devudored Admiral shows symptoms like those you published");
        }
      });
    }
    addBackToStation();
  };
  setCommsMessage(_(kDoctor, "She does medical research here"));
  addCommsReply(_(kDoctor, "May I speak with her?"), [this, approaches] {
    setCommsMessage(_(kDoctor, "She won't come to the communications nexus, but you may visit her in her quarters"));
    addCommsReply(_(kDoctor, "Visit Dr. Zeruzuve"), [this, approaches](Entity source, Entity) {
      setCommsMessage(_(kDoctor, kBehindDoor) + _(kDoctor, "Who is it?"));
      addCommsReply(format(_(kDoctor, "I am an officer from the Diver Uvud ship, %s"), source.getCallSign()),
                    [this, approaches] {
                      setCommsMessage(_(kDoctor, kBehindDoor) + _(kDoctor, "What do you want?"));
                      approaches(kOfficerApproaches);
                    });
      addCommsReply(_(kDoctor, "I am an admirer of your research and have questions"), [this, approaches] {
        setCommsMessage(_(kDoctor, kBehindDoor) + _(kDoctor, "Really? What is it about my research you admire?"));
        approaches(kAdmirerApproaches);
      });
      addBackToStation();
    });
    addBackToStation();
  });
  addBackToStation();
}

}  // namespace tarnholm
