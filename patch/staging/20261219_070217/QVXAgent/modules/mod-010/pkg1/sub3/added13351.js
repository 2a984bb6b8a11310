# file 13351 of QVXAgent
le field warning token interval query pool token request report trace audit 38362
query token index patch debug pool update cache debug timeout timeout cache 83887
gauge retry level field schema trace warning index gauge stream token update update thread 7444
interval role module response rollback port field 28020
counter thread debug level config counter client warning batch 70092
client schema commit token status client patch window level patch batch config 88241
gauge schema access socket role record module audit update warning audit request commit 82990
session server 