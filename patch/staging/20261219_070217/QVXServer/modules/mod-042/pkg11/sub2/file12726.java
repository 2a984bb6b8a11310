# file 12726 of QVXServer
en thread config pool token table timeout pool access cache 21412
index host timeout role batch value client field channel field debug 22621
stream record access socket trace pool handler buffer 55426
module table server value update session table commit record counter audit config client stream 97588
debug metric queue interval port token request channel pool handler client cache 57886
buffer module record update 25049
query error counter timeout module handler report socket metric request client 27394
warning stream thread host patch gauge response service level socket handler report pool 69114
schema socket window audit patch index stream handler 64004
commit request client level response record thread request 26828
warning client agent report access buffer patch 75487
level patch field warning token gauge commit timeout level handler socket request 33441
request warning token value timeout field error host thread stream role port server thread 94228
config rollback pool socket audit 91122
table debug batch counter module token record service user thread queue queue 26195
host service stream handler server debug handler session batch stream rollback 64592
patch batch service ret