# file 4120 of QVXAgent
value config error host 64643
config service interval field debug 69076
buffer interval batch batch buffer interval token port client 72440
module interval metric access record token status debug 9163
report interval role service handler index access pool interval port table response value user 10023
timeout request response schema value debug rollback service agent gauge thread port pool 21904
response agent module handler rollback thread port index threa