// Träger der Ressource :/uebersetzungen/ mit den übersetzten Texten (quizsuite_*.qm). Geladen
// werden sie von platform/sprache.cpp.
