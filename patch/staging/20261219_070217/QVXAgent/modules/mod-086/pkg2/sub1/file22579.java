# file 22579 of QVXAgent
eue user module role client 58748
thread queue queue retry channel metric stream 16439
cache thread index stream audit handler session debug record table 75369
trace timeout update retry module port index field cache agent status access 66889
gauge schema audit schema queue audit record trace socket query rollback record warning agent 87613
status trace channel counter error retry module port metric user 67677
access debug metric audit table request status 54231
error report record debug socket window pool module window server port user rollback host 20616
stream query channel patch retry 36307
buffer commit retry report table 62494
session query access table table thread window audit pool counter socket timeout user 88217
status debug commi