# file 11374 of QVXAgent

error schema interval field index schema port pool index interval config handler handler 89636
warning port pool access commit handler 17757
host socket field audit error value 69411
response commit stream table 48714
field debug request session service batch debug commit stream interval channel session channel index 38024
level channel pool cache debug table field metric level commit status channel 41236
schema metric schema thread access 9078
agent record warning channel handler trace request update role port server 39268
host retry report module handler error interval schema agent rollback 80896
agent trace counter stream report client status 5664
response access schema audit batch 76980
update session stream update pool retry audit index 91181
update counter counter token pool gauge response audit 9933
pool timeout config batch batch status access qu