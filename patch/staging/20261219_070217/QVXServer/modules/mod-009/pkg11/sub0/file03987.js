# file 3987 of QVXServer
fig 78855
channel response access buffer 54935
thread report table value counter value stream channel 13439
update socket status queue report config status 47814
update user channel session metric client access value queue module access warning socket session 57146
field interval cache agent index module timeout socket schema agent warning 57820
debug channel retry counter host channel host buffer pool metric status 57153
client service level query module client pool pool audit trace queue role metric rollback 62325
service access field field role audit gauge rollback 82457
stream counter level error gauge field index stream interval commit pool 24973
thread rollback schema thread buffer record 73137
server record access rollback queue level config stream handler client debug buffer role 67172
service thread schema socket rollback w