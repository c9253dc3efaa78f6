// Check routines whose families are not built yet: each answers True until its family lands.
