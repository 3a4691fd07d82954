#pragma once

#include <array>
#include <string_view>

namespace vx {

/// The briefing of each mission of the main campaign, as the menu's mission grid types it.
inline constexpr std::array<std::string_view, 37> menuBriefings{
    "Mr. Blue Shirt is a double agent. Eliminate him.",
    "The Guy wearing cap  is responsible for a concert massacre last year. Kill him!",
    "Three men are planning that where to sell their drugs. Kill  the guy with Black shirt, he is boss of this Plan.",
    "Mr. Velcottis out to sell a Black Bag full of drugs, kill him!",
    "Eliminate all terrorists on the rooftop.",
    "Some Robbers have robbed a building and now they are going to escape from the scene. Eliminate all of them.",
    "Stop the serial killer wearing a Green shirt. Get him before he harms anyone.",
    "The guy carrying the briefcase just stole some intelligence documents. Eliminate him.",
    "Eliminate the men with the guns , before they can harm innocent civilians.",
    "Eliminate the thug trying to harm the old citizen. Teach him respect! ",
    "The drug mafia boss  is holding an all present secret meeting in his Car. Take a clean shot.",
    "Tavin a celebrated spare parts dealer is stealing the sports car. Shoot the guy with the car keys before he can "
    "get in to the car.",
    "A local grocery store has been robbed, the robbers are escaping with the loot and cash. Eliminate all three of "
    "them .",
    "An IT guy  is hacking into the bank ATM machine with his laptop. Eliminate him before he suceeds.",
    "An intelligence exchange is taking place at the street cafe. The meeting is underthreat of being cut short. Kill "
    "the guy in Dark blue hat to prevent an intelligence leak.",
    "Dress purchase gone wrong The lady is threatining the shop staff outside the shop, kill the culprit.",
    "Some criminals are on the run from police. Shoot the tyre of the car and eliminate the people getting out of the "
    "car.",
    "Agent Brask  is out on the streets mingling with civilians. Somehow one of the enemies have recognized him and is "
    "in pursuit to kill our agent. Eliminate the assasin.",
    "Kill the Woman with important national security breach news . She will walk towards the media van parked near the "
    "curb.",
    "The street thug  has just vandalized a local grocery store afterhours. Eliminate him before he vanishes out of "
    "sight.",
    "Three persons  are detected, planning terrorism crime. Kill them before they send their plan to their leader.",
    "After a meeting with his boss  a gangster is dropped off, from a car. Kill that person.",
    "A suicide bomber is seen in the city, kill him to protect your city.",
    "Four known Gangsters are present in the street. They have charges of street gang works. Kill them before they "
    "leave the area.",
    "Kill the person with body guard. He is a blackmailer.",
    "Two criminals will meet in a place to decide where to sell endangered things. Take them out.",
    "Kill three Assasins on the rooftop waiting for the rich businessman to kill.",
    "The Brave cops need your help to eliminate the gangsters.",
    "Kill four bandits  and their boss without being spotted.",
    "There is a mass prison break out! Eliminate all the inmates  .",
    "Shoot the helicopter which is in the scene to take the deadbodies of prisoners.",
    "It is illegal to holding a handgun and making innocent people hostages. Put the Criminal down who is  Holding a "
    "Gun.",
    "A person will pickup a bag from a dog. The bag is full of exlosive. Kill the guy who will pickup the bag .",
    "Eliminate the hostage taker , be careful!",
    "After being arrested for a crime,Druvan and his gang are now threatening innocent citizen. Its time to kill all "
    "of them before they hurt the people.",
    "After being frustrated some  Criminals are using brute-force to plant the bombs on a government building. "
    "Eliminate all of them before they fulfill their plan.",
    "City has been occupied by the  gangsters  and they are harassing the women. Set the women free by killing the "
    "gangsters.",
};

/// The briefing of each mission as the mission scene types it, with the target picked out in colour and bold.
inline constexpr std::array<std::string_view, 37> missionBriefings{
    "<color=orange> <b> Mr. Blue Jacket </b> </color> is a double agent. Eliminate him.",
    "<color=orange> <b>The Guy wearing cap </b></color> is responsible for a concert massacre last year. Kill him!",
    "Three men are planning that where to sell their drugs. Kill  <color=orange> <b> the guy with blue shirt </b> "
    "</color> , he is boss of this Plan. .",
    "<color=orange> <b>Mr. Velcott </b></color> is out to sell a briefcase full of drugs, kill him!",
    "Eliminate all <color=orange> <b>terrorists on the rooftop </b></color>.",
    "<color=orange> <b> Some Robbers </b></color> have robbed a building and now they are going to escape from the "
    "scene. Eliminate all of them.",
    "Stop the serial killer wearing a <color=orange> <b>Green shirt </b> </color>. Get him before he harms anyone.",
    "<color=orange> <b>The guy carrying the briefcase </b></color> just stole some intellignence documents. Eliminate "
    "him.",
    "Eliminate <color=orange> <b>the men with the guns </b></color>, before they can harm innocent civilians.",
    "Eliminate <color=orange> <b>the thug </b></color> trying to harm the old citizen. Teach him respect! ",
    "<color=orange> <b>The drug mafia boss </b></color> is holding an all present secret meeting in his Car. Take a "
    "clean shot.",
    "<color=orange> <b>Tavin </b></color>, a celebrated spare parts dealer is stealing the sports car. Shoot the guy "
    "with the car keys before he can get in to the car.",
    "A local grocery store has been robbed, the robbers are escaping with the loot and cash. Eliminate <color=orange> "
    "<b>all three of them </b> </color>.",
    "<color=orange> <b>An IT guy </b></color> is hacking into the bank ATM machine with his laptop. Eliminate him "
    "before he suceeds.",
    "An intelligence exchange is taking place at the street cafe. The meeting is underthreat of being cut short. Kill "
    "the guy in <color=orange> <b>blue hat </b></color> to prevent an intelligence leak.",
    "Dress purchase gone wrong - <color=orange> <b>The lady </b></color> is threatining the shop staff outside the "
    "shop, kill the culprit.",
    "Some criminals are on the run from police. Shoot <color=orange> <b>the tyre of the car </b></color> and eliminate "
    "the people getting out of the car.",
    "<color=orange> <b>Agent Brask </b></color> is out on the streets mingling with civilians. Somehow one of the "
    "enemies have recognized him and is in pursuit to kill our agent. Eliminate the assasin.",
    "Kill <color=orange> <b>the man with important national security breach news </b></color>. He will walk towards "
    "the media van parked near the curb.",
    "<color=orange> <b>The street thug </b></color> has just vandalized a local grocery store afterhours. Eliminate "
    "him before he vanishes out of sight.",
    "<color=orange> <b>Three persons </b></color> are detected, planning terrorism crime. Kill them before they send "
    "their plan to their leader.",
    "After a meeting with his boss <color=orange> <b> a gangster </b></color> is dropped off, from a car. Kill that "
    "person.",
    "A <color=orange> <b>suicide bomber </b></color> is seen in the city, kill him to protect your city.",
    "<color=orange> <b>Four known Gangsters </b></color> are present in the street. They have charges of street gang "
    "works. Kill them before they leave the area.",
    "<color=orange> <b>Kill the person with body guard </b></color>. He is a blackmailer.",
    "<color=orange> <b> Two criminals </b></color> will meet in a place to decide where to sell endangered things. "
    "Take them out.",
    "Kill <color=orange> <b> three Assasins </b></color> on the rooftop waiting for the rich businessman to kill.",
    "The Brave cops need your help to eliminate <color=orange> <b>the gangsters </b></color>.",
    "Kill <color=orange> <b>four bandits </b></color> and their boss without being spotted.",
    "There is a mass prison break out! Eliminate all <color=orange> <b>the inmates </b></color> .",
    "Shoot the <color=orange> <b> helicopter </b></color> which is in the scene to take the deadbodies of prisoners.",
    "It is illegal to holding a handgun and making innocent people hostages. Put the Criminal down who is  "
    "<color=orange> <b>Holding a Gun.</b></color>.",
    "A person will pickup a bag from a dog. The bag is full of exlosive. <color=orange> <b>Kill the guy who will "
    "pickup the bag </b></color>.",
    "Eliminate the <color=orange> <b>hostage taker </b></color>, be careful!",
    "After being arrested for a crime, <color=orange> <b> Druvan and his gang </b> </color> are now threatening "
    "innocent citizen. Its time to kill all of them before they hurt the people.",
    "After being frustrated some <color=orange> <b> Criminals </b> </color> are using brute-force to plant the bombs "
    "on a government building. Eliminate all of them before they fulfill their plan.",
    "City has been occupied by the <color=orange> <b> gangsters </b> </color> and they are harassing the women. Set "
    "the women free by killing the <color=orange>  <b> gangsters </b> </color>.",
};

}  // namespace vx
