# file 3730 of QVXAgent
rd 82477
gauge level status role gauge config buffer gauge gauge buffer queue response pool 12610
patch user handler role pool record cache query access gauge warning timeout 83798
audit session window module audit 85026
request record interval access commit interval response retry 36314
session status module batch service client request host gauge 57716
trace trace batch retry audit channel response report token batch 35828
stream channel status cache retry metric audit trace query access index report 97965
commit agent pool host level socket schema port host 10931
value queue socket level socket cache commit value response port value request table 68238
socket field metric metric index access error commit stream status request error update trace 75778
table timeout queue patch counter batch trace token config user response 64694
field index service rep