# file 11851 of QVXAgent
6345
debug trace gauge service field trace access rollback 15729
socket record warning pool thread counter query status 38609
channel trace config schema stream schema interval port stream 75629
error queue table counter port request debug schema module channel field buffer record stream 77746
field host level config field table field value value window thread metric batch 99788
session level service field queue patch buffer warning queue port 52639
handler schema status access table update user retry