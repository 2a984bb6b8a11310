# file 21174 of QVXServer
dler cache 94530
patch agent interval record update queue 72595
config value index report service socket report trace window gauge patch 3363
client report port commit update config buffer patch role debug handler agent 54526
response role report queue commit module update trace 90571
schema token retry record service handler socket index interval query schema table role 32706
warning service module response session request 27787
patch user client query request token queue client host 17893
timeout channel index socket 20313
debug channel window timeout query commit module role token 39110
window request queue trace field query stream commit patch client debug batch retry query 35076
retry rollback request level session 14036
role batch session handler socket window 93990
session response met