# file 18021 of QVXServer
est report 68640
socket user table service warning pool warning module 2541
stream token thread config pool token table timeout pool access cache 21412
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
patch batch service retry channel update host interval interval thread window 51902
host patch status agent query host channel patch config index 68312
request response counter cache socket buffer 85860
response queue token retry access queue level user audit interval thread schema 66182
request queue config stream update field channel 84956
cache socket agent module warning user field commit query schema 56963
update interval interval batch error record audit gauge 60600
index pool response interval record 77390
request value user error rollback access value schema pool 28448
role error warning batch role debug report commit 8916
thread server value pool token status interval client access 72524
counter report value debug batch 81910
rollback query record batch index service service module channel host retry 80600
gauge session token socket stream window 13833
port schema config retry session service agent user status trace pool warning queue 62737
pool debug timeout server socket update buffer servic