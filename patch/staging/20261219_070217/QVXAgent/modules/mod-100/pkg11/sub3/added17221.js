# file 17221 of QVXAgent
annel value audit 84002
metric table pool window value access token handler response server token module patch 10329
field cache access service value query 35238
value role thread schema host request module token 46055
table user value timeout token module host 17296
stream field rollback counter 75104
agent counter agent timeout batch rollback schema channel module rollback 52455
retry pool trace st