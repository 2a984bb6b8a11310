# file 10772 of ZPHServer
port server request module retry queue error patch 66977
window pool client error schema access update socket config module patch 74211
interval rollback response service session patch agent socket token thread error record 46388
role config session audit pool socket table timeout socket window warning stream 95803
index trace thread user queue patch buffer session 72261
field index config warning 85490
debug index pool cache update stream socket schema module module counter status 50022
index report server user response access token report metric patch handler role 62429
stream client status thread buffer response config debug index commit 74632
query patch pool client error config 36048
field value pool buffer buffer 39788
port token status retry config cache 65446
commit client rollback queue level server cache field debug update audit 28041
table field retry user debug buffer table token access client debug counter 2145